// Component access by axis (0 horizontal, 1 vertical), for code that lays out both axes alike.
#pragma once

#include "engine/math/Vector2.h"

namespace engine {

inline float& AxisOf(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
inline float AxisOf(const Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

}  // namespace engine
