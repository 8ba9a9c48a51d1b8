// An infinite plane Dot(normal, p) + distance = 0 with a unit normal, for projecting the pointer
// onto the ground and side tests. The positive side is the one the normal points to.
#pragma once

#include "engine/math/Mathf.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Plane {
    Vector3 normal = Vector3::up;
    float distance = 0.0f;

    constexpr Plane() = default;
    // Through `point`, facing `inNormal` (normalised here).
    Plane(const Vector3& inNormal, const Vector3& point)
        : normal(inNormal.normalized()), distance(-Vector3::Dot(normal, point)) {}
    Plane(const Vector3& inNormal, float d) : normal(inNormal.normalized()), distance(d) {}
    // Through three points; the normal is Cross(b - a, c - a), so points that run clockwise seen
    // from above (left-handed) give an upward normal.
    Plane(const Vector3& a, const Vector3& b, const Vector3& c)
        : normal(Vector3::Cross(b - a, c - a).normalized()), distance(-Vector3::Dot(normal, a)) {}

    // Signed: positive on the side the normal points to.
    constexpr float GetDistanceToPoint(const Vector3& point) const {
        return Vector3::Dot(normal, point) + distance;
    }
    constexpr bool GetSide(const Vector3& point) const { return GetDistanceToPoint(point) > 0.0f; }
    constexpr Vector3 ClosestPointOnPlane(const Vector3& point) const {
        return point - normal * GetDistanceToPoint(point);
    }

    // Intersects the ray with the plane. `enter` receives the distance along the ray (negative
    // when the plane is behind the origin, 0 when the ray runs parallel); returns true only for
    // a hit in front of the origin.
    bool Raycast(const Ray& ray, float& enter) const {
        const float along = Vector3::Dot(ray.direction, normal);
        if (Mathf::Approximately(along, 0.0f)) {
            enter = 0.0f;
            return false;
        }
        enter = -GetDistanceToPoint(ray.origin) / along;
        return enter > 0.0f;
    }
};

}  // namespace engine
