// Unit quaternions for rotations in the left-handed world (x right, y up, z forward): a positive
// angle turns clockwise when seen from the tip of the axis, so AngleAxis(90, up) turns forward to
// right. Euler angles are degrees applied about z, then x, then y (Euler = qY * qX * qZ), as in the
// classic component engine; eulerAngles() reads them back in [0, 360).
#pragma once

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float xValue, float yValue, float zValue, float wValue)
        : x(xValue), y(yValue), z(zValue), w(wValue) {}

    static const Quaternion identity;

    static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees);
    static Quaternion Euler(const Vector3& degrees) {
        return Euler(degrees.x, degrees.y, degrees.z);
    }
    // The Euler angles (degrees, each in [0, 360)) that Euler() turns back into this rotation.
    // At x = 90 or 270 only y and z together are defined; z is then read as 0.
    Vector3 eulerAngles() const;

    // Rotation by `degrees` about `axis` (need not be unit length; a zero axis gives identity).
    static Quaternion AngleAxis(float degrees, const Vector3& axis);
    // Angle in degrees (0..360) and unit axis; identity gives angle 0 about right.
    void ToAngleAxis(float& degrees, Vector3& axis) const;
    // Rotation whose forward is `forward` and whose up lies in the plane of forward and
    // `upwards`. A zero forward gives identity; a forward along `upwards` gives the shortest
    // rotation from forward to it.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& upwards = Vector3::up);
    // The shortest rotation turning direction `from` onto direction `to`.
    static Quaternion FromToRotation(const Vector3& from, const Vector3& to);
    // Turns `from` towards `to` by at most maxDegreesDelta, never past it.
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to,
                                    float maxDegreesDelta);
    // Spherical interpolation along the shorter arc; t is clamped to 0..1 by Slerp only.
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // Component-wise blend along the shorter arc, normalised; t is clamped to 0..1.
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    // The inverse of a unit quaternion (its conjugate).
    static constexpr Quaternion Inverse(const Quaternion& q) { return {-q.x, -q.y, -q.z, q.w}; }
    static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // The angle in degrees between two rotations (0..180).
    static float Angle(const Quaternion& a, const Quaternion& b);

    Quaternion normalized() const;
    void Normalize() { *this = normalized(); }
};

inline constexpr Quaternion Quaternion::identity{0.0f, 0.0f, 0.0f, 1.0f};

// Composition: (a * b) applies b first, then a.
constexpr Quaternion operator*(const Quaternion& a, const Quaternion& b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x,
            a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// Rotates a vector.
constexpr Vector3 operator*(const Quaternion& q, const Vector3& v) {
    const Vector3 axis{q.x, q.y, q.z};
    const Vector3 t = 2.0f * Vector3::Cross(axis, v);
    return v + q.w * t + Vector3::Cross(axis, t);
}

// Rotations compare equal when they are within rounding noise of each other (q and -q, which
// describe the same rotation, do not compare equal, as in the classic engine).
constexpr bool operator==(const Quaternion& a, const Quaternion& b) {
    return Quaternion::Dot(a, b) > 1.0f - 1e-6f;
}

}  // namespace engine
