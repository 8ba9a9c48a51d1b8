/*
 * Registers Recorder as a Component, so it can be created by name.
 */
#include "engine/core/Recorder.h"

namespace core_test {
QV_REGISTER_TYPE(Recorder, engine::Component);
}
