// Where a ray cast through Physics met a collider.
#pragma once

#include <string>

#include "engine/math/Vector3.h"

namespace engine {

class Collider;

struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point;
    // The surface normal at the point, of unit length.
    Vector3 normal;
    // From the ray's origin to the point.
    float distance = 0.0f;

    // The tag of the hit collider's object; "Untagged" when nothing was hit.
    const std::string& tag() const;
};

}  // namespace engine
