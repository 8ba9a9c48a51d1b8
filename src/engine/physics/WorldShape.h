// The world-space form of one collider, as the physics step and the queries test it: a sphere
// or capsule (a segment with a radius; a sphere's segment is a point) or an oriented box, with
// its axis-aligned bounds.
#pragma once

#include <cstdint>

#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

struct WorldShape {
    enum class Kind : uint8_t { Sphere, Capsule, Box };

    // A sphere around `centre`.
    static WorldShape Sphere(const Vector3& centre, float radius);
    // A capsule: the segment between the centres of its end spheres, and their radius.
    static WorldShape Capsule(const Vector3& p0, const Vector3& p1, float radius);
    // A box around `centre`, turned by `rotation`, with these half-sizes along its own axes.
    static WorldShape Box(const Vector3& centre, const Quaternion& rotation,
                          const Vector3& halfExtents);

    // Moves the shape and its bounds.
    void Translate(const Vector3& delta);
    Bounds bounds() const;
    bool IsRound() const { return kind != Kind::Box; }

    Kind kind = Kind::Sphere;
    // Sphere and capsule: the segment and the radius around it.
    Vector3 p0;
    Vector3 p1;
    float radius = 0.0f;
    // Box: the centre, the unit axes and the half-sizes along them.
    Vector3 centre;
    Vector3 axes[3] = {Vector3::right, Vector3::up, Vector3::forward};
    float half[3] = {0.0f, 0.0f, 0.0f};
    // The axis-aligned bounds.
    Vector3 min;
    Vector3 max;
};

}  // namespace engine
