/*
 * Registers a clipper type that adds no behaviour of its own.
 */
#include "engine/ui/RectMask2D.h"

namespace engine {

QV_REGISTER_TYPE(RectMask2D, Clipper);

}  // namespace engine
