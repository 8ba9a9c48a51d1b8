// A rectangular mask that clips without a graphic of its own.
#pragma once

#include "engine/ui/Clipper.h"

namespace engine {

class RectMask2D : public Clipper {
    QV_TYPE(RectMask2D)
};

}  // namespace engine
