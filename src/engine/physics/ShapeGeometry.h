// Geometry between world shapes: how far apart two shapes are (or how deep they overlap, and
// the way out), and where a ray first meets a shape.
#pragma once

#include "engine/math/Vector3.h"
#include "engine/physics/WorldShape.h"

namespace engine {

// How two shapes a and b lie to each other.
struct Separation {
    // The gap between their surfaces; negative: the depth of their overlap.
    float distance = 0.0f;
    // Unit direction from b towards a: moving a by -distance along it makes them just touch.
    Vector3 normal = Vector3::up;
    // A point where they touch, or nearly do.
    Vector3 point;
};

// Where a ray meets a shape.
struct ShapeRayHit {
    float distance = 0.0f;
    Vector3 point;
    Vector3 normal;
};

class ShapeGeometry {
public:
    static Separation Separate(const WorldShape& a, const WorldShape& b);
    // The first point of the shape along the ray (`direction` of unit length) within
    // `maxDistance`. A ray that starts inside the shape does not hit it.
    static bool Raycast(const WorldShape& shape, const Vector3& origin, const Vector3& direction,
                        float maxDistance, ShapeRayHit& hit);
};

}  // namespace engine
