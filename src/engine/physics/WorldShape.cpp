/*
 * Builds each kind of shape together with its axis-aligned bounds, so they can be read later
 * without looking at the kind. Translate then shifts the positions and the bounds by one offset,
 * whatever the kind; radius, axes and half-sizes do not depend on position.
 */
#include "engine/physics/WorldShape.h"

namespace engine {

WorldShape WorldShape::Sphere(const Vector3& centre, float radius) {
    // Equal end points shrink the segment to a point, so the centre and the bounds come out right
    // and only the kind has to change.
    WorldShape s = Capsule(centre, centre, radius);
    s.kind = Kind::Sphere;
    return s;
}

WorldShape WorldShape::Capsule(const Vector3& p0, const Vector3& p1, float radius) {
    WorldShape s;
    s.kind = Kind::Capsule;
    s.p0 = p0;
    s.p1 = p1;
    s.radius = radius;
    s.centre = (p0 + p1) * 0.5f;
    const Vector3 r{radius, radius, radius};
    s.min = Vector3::Min(p0, p1) - r;
    s.max = Vector3::Max(p0, p1) + r;
    return s;
}

WorldShape WorldShape::Box(const Vector3& centre, const Quaternion& rotation,
                           const Vector3& halfExtents) {
    WorldShape s;
    s.kind = Kind::Box;
    s.centre = centre;
    s.axes[0] = rotation * Vector3::right;
    s.axes[1] = rotation * Vector3::up;
    s.axes[2] = rotation * Vector3::forward;
    s.half[0] = halfExtents.x;
    s.half[1] = halfExtents.y;
    s.half[2] = halfExtents.z;
    // The bounds reach along each world axis as far as the three box axes together do.
    Vector3 reach;
    for (int i = 0; i < 3; ++i) {
        // For a box turned 45 degrees about one axis, two half-sizes of 1 each add about 0.71 to a
        // world axis, a reach of 1.41.
        const Vector3 a = s.axes[i] * s.half[i];
        reach += Vector3(Mathf::Abs(a.x), Mathf::Abs(a.y), Mathf::Abs(a.z));
    }
    s.min = centre - reach;
    s.max = centre + reach;
    return s;
}

void WorldShape::Translate(const Vector3& delta) {
    p0 += delta;
    p1 += delta;
    centre += delta;
    min += delta;
    max += delta;
}

Bounds WorldShape::bounds() const {
    Bounds b;
    b.SetMinMax(min, max);
    return b;
}

}  // namespace engine
