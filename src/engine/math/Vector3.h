// Three-component float vector for positions, directions and scales in the left-handed world
// (x right, y up, z forward), with the arithmetic, measures and interpolation of the classic
// component engine. Equality is tolerant: vectors closer than 1e-5 compare equal.
#pragma once

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/VectorOps.h"

namespace engine {

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float xValue, float yValue, float zValue = 0.0f)
        : x(xValue), y(yValue), z(zValue) {}
    // Widening from 2D is lossless (z = 0), so it is implicit; narrowing back is explicit.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y) {}  // NOLINT(google-explicit-constructor)
    explicit constexpr operator Vector2() const { return {x, y}; }

    static const Vector3 zero;
    static const Vector3 one;
    static const Vector3 up;
    static const Vector3 down;
    static const Vector3 left;
    static const Vector3 right;
    static const Vector3 forward;
    static const Vector3 back;

    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // Unit length, or zero for vectors too short to normalise.
    Vector3 normalized() const;
    void Normalize() { *this = normalized(); }

    constexpr Vector3& operator+=(const Vector3& v) { return x += v.x, y += v.y, z += v.z, *this; }
    constexpr Vector3& operator-=(const Vector3& v) { return x -= v.x, y -= v.y, z -= v.z, *this; }
    constexpr Vector3& operator*=(float d) { return x *= d, y *= d, z *= d, *this; }
    constexpr Vector3& operator/=(float d) { return x /= d, y /= d, z /= d, *this; }

    static constexpr float Dot(const Vector3& a, const Vector3& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z;
    }
    // The component formula; in this left-handed frame Cross(forward, right) is up.
    static constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(const Vector3& a, const Vector3& b);
    static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    static constexpr Vector3 Min(const Vector3& a, const Vector3& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static constexpr Vector3 Max(const Vector3& a, const Vector3& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    static constexpr Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static constexpr Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    // Turns a towards b along the great circle while the length goes linearly from |a| to |b|,
    // t clamped to 0..1; a zero vector at either end gives the straight blend. Opposite
    // directions turn about an axis at right angles to them.
    static Vector3 Slerp(const Vector3& a, const Vector3& b, float t);
    // Steps towards target by at most maxDistanceDelta, never past it.
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target,
                               float maxDistanceDelta);
    // Unsigned angle in degrees, 0..180; 0 when either vector is zero.
    static float Angle(const Vector3& from, const Vector3& to);
    // Angle in degrees, signed by the turn's sense about `axis` (left-hand rule: from forward
    // to right about up is +90).
    static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
    static Vector3 ClampMagnitude(const Vector3& v, float maxLength);
    // The part of v along onNormal (zero for a zero normal).
    static constexpr Vector3 Project(const Vector3& v, const Vector3& onNormal);
    // The part of v across the plane with this normal.
    static constexpr Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);
    static constexpr Vector3 Reflect(const Vector3& inDirection, const Vector3& inNormal);
};

inline constexpr Vector3 Vector3::zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::one{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 Vector3::up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 Vector3::down{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 Vector3::left{-1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 Vector3::back{0.0f, 0.0f, -1.0f};

constexpr Vector3 operator+(const Vector3& a, const Vector3& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
constexpr Vector3 operator-(const Vector3& a, const Vector3& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
constexpr Vector3 operator-(const Vector3& v) {
    return {-v.x, -v.y, -v.z};
}
constexpr Vector3 operator*(const Vector3& v, float d) {
    return {v.x * d, v.y * d, v.z * d};
}
constexpr Vector3 operator*(float d, const Vector3& v) {
    return {v.x * d, v.y * d, v.z * d};
}
constexpr Vector3 operator/(const Vector3& v, float d) {
    return {v.x / d, v.y / d, v.z / d};
}
constexpr bool operator==(const Vector3& a, const Vector3& b) {
    return (a - b).sqrMagnitude() < vector_ops::kSqrEqualityEpsilon;
}

inline Vector3 Vector3::normalized() const {
    return vector_ops::Normalized(*this);
}
inline float Vector3::Distance(const Vector3& a, const Vector3& b) {
    return (a - b).magnitude();
}
inline Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target,
                                    float maxDistanceDelta) {
    return vector_ops::MoveTowards(current, target, maxDistanceDelta);
}
inline float Vector3::Angle(const Vector3& from, const Vector3& to) {
    return vector_ops::Angle(from, to);
}
inline float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}
inline Vector3 Vector3::Slerp(const Vector3& a, const Vector3& b, float t) {
    t = Mathf::Clamp01(t);
    const float lengthA = a.magnitude();
    const float lengthB = b.magnitude();
    if (lengthA < vector_ops::kNormalizeEpsilon || lengthB < vector_ops::kNormalizeEpsilon) {
        return LerpUnclamped(a, b, t);
    }
    const Vector3 from = a / lengthA;
    const Vector3 to = b / lengthB;
    const float angle = std::acos(Mathf::Clamp(Dot(from, to), -1.0f, 1.0f));
    // The turn goes from `from` towards the part of `to` across it; for parallel ends (no turn,
    // or half a circle) any direction at right angles will do.
    Vector3 across = to - from * Dot(from, to);
    if (across.sqrMagnitude() < vector_ops::kSqrEqualityEpsilon) {
        across = Cross(from, Mathf::Abs(from.x) < 0.9f ? right : up);
    }
    const float turned = angle * t;
    const Vector3 direction = from * std::cos(turned) + across.normalized() * std::sin(turned);
    return direction * (lengthA + (lengthB - lengthA) * t);
}
inline Vector3 Vector3::ClampMagnitude(const Vector3& v, float maxLength) {
    return vector_ops::ClampMagnitude(v, maxLength);
}
constexpr Vector3 Vector3::Project(const Vector3& v, const Vector3& onNormal) {
    return vector_ops::Project(v, onNormal);
}
constexpr Vector3 Vector3::ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
    return v - Project(v, planeNormal);
}
constexpr Vector3 Vector3::Reflect(const Vector3& inDirection, const Vector3& inNormal) {
    return vector_ops::Reflect(inDirection, inNormal);
}

}  // namespace engine
