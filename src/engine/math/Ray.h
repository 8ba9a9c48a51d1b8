// A half-line from an origin along a unit direction, for picking and pointer-to-ground casts.
#pragma once

#include "engine/math/Vector3.h"

namespace engine {

struct Ray {
    Vector3 origin;
    Vector3 direction = Vector3::forward;

    constexpr Ray() = default;
    // The direction is normalised.
    Ray(const Vector3& originValue, const Vector3& directionValue)
        : origin(originValue), direction(directionValue.normalized()) {}

    constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
