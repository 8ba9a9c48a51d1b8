// Axis-aligned 3D box given by its centre and half-size (extents), for culling, trigger volumes
// and spatial queries. Containment and intersection include the faces.
#pragma once

#include "engine/math/Vector3.h"

namespace engine {

struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    constexpr Bounds(const Vector3& centerValue, const Vector3& size)
        : center(centerValue), extents(size * 0.5f) {}

    constexpr Vector3 size() const { return extents * 2.0f; }
    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }
    constexpr void SetMinMax(const Vector3& minCorner, const Vector3& maxCorner) {
        extents = (maxCorner - minCorner) * 0.5f;
        center = minCorner + extents;
    }

    constexpr bool Contains(const Vector3& point) const {
        const Vector3 lo = min(), hi = max();
        return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y &&
               point.z >= lo.z && point.z <= hi.z;
    }
    constexpr bool Intersects(const Bounds& other) const {
        const Vector3 lo = min(), hi = max(), otherLo = other.min(), otherHi = other.max();
        return lo.x <= otherHi.x && hi.x >= otherLo.x && lo.y <= otherHi.y && hi.y >= otherLo.y &&
               lo.z <= otherHi.z && hi.z >= otherLo.z;
    }
    // Grows the box to include the point or the other box.
    constexpr void Encapsulate(const Vector3& point) {
        SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point));
    }
    constexpr void Encapsulate(const Bounds& other) {
        SetMinMax(Vector3::Min(min(), other.min()), Vector3::Max(max(), other.max()));
    }
    // The point of the box nearest to `point` (the point itself when inside).
    constexpr Vector3 ClosestPoint(const Vector3& point) const {
        return Vector3::Min(Vector3::Max(point, min()), max());
    }
    // Squared distance from `point` to the box; 0 inside.
    constexpr float SqrDistance(const Vector3& point) const {
        return (point - ClosestPoint(point)).sqrMagnitude();
    }

    friend constexpr bool operator==(const Bounds& a, const Bounds& b) {
        return a.center == b.center && a.extents == b.extents;
    }
};

}  // namespace engine
