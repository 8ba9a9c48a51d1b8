// Four-component float vector (homogeneous points, matrix rows and columns, packed parameters)
// with the arithmetic and interpolation of the classic component engine. Equality is tolerant:
// vectors closer than 1e-5 compare equal.
#pragma once

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/VectorOps.h"

namespace engine {

// Treats w as an ordinary fourth component throughout: it counts in lengths, dot products,
// equality and interpolation, and nothing here divides by it.
struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    // Omitted components become 0, so a homogeneous point must pass w = 1 explicitly; with w = 0 a
    // matrix translation would not affect it.
    constexpr Vector4(float xValue, float yValue, float zValue = 0.0f, float wValue = 0.0f)
        : x(xValue), y(yValue), z(zValue), w(wValue) {}
    // Widening is lossless (missing components 0), so it is implicit; narrowing is explicit.
    constexpr Vector4(const Vector3& v)  // NOLINT(google-explicit-constructor)
        : x(v.x), y(v.y), z(v.z) {}
    constexpr Vector4(Vector2 v) : x(v.x), y(v.y) {}  // NOLINT(google-explicit-constructor)
    // Drops w without dividing by it: (2, 4, 6, 2) becomes (2, 4, 6), not (1, 2, 3). Do any
    // perspective divide before narrowing.
    explicit constexpr operator Vector3() const { return {x, y, z}; }
    explicit constexpr operator Vector2() const { return {x, y}; }

    // Only declared here because the type is incomplete until the struct closes.
    static const Vector4 zero;
    static const Vector4 one;

    // Includes w, so (1, 2, 2, 4) gives 25. A unit Vector4 therefore need not have a unit x, y, z
    // part.
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // Unit length, or zero for vectors too short to normalise.
    Vector4 normalized() const;
    void Normalize() { *this = normalized(); }

    constexpr Vector4& operator+=(const Vector4& v) {
        return x += v.x, y += v.y, z += v.z, w += v.w, *this;
    }
    constexpr Vector4& operator-=(const Vector4& v) {
        return x -= v.x, y -= v.y, z -= v.z, w -= v.w, *this;
    }
    constexpr Vector4& operator*=(float d) { return x *= d, y *= d, z *= d, w *= d, *this; }
    // A zero d is not checked and leaves infinite or NaN components.
    constexpr Vector4& operator/=(float d) { return x /= d, y /= d, z /= d, w /= d, *this; }

    // When either w is 0 the last term vanishes, leaving the three-component dot product.
    static constexpr float Dot(const Vector4& a, const Vector4& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    static float Distance(const Vector4& a, const Vector4& b);
    static constexpr Vector4 Scale(const Vector4& a, const Vector4& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    static constexpr Vector4 Min(const Vector4& a, const Vector4& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z),
                Mathf::Min(a.w, b.w)};
    }
    static constexpr Vector4 Max(const Vector4& a, const Vector4& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z),
                Mathf::Max(a.w, b.w)};
    }
    // Blends w at the same rate as the others and extrapolates when t is outside 0..1: components
    // 2 and 4 at t = 1.5 give 5.
    static constexpr Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                a.w + (b.w - a.w) * t};
    }
    // Clamping t first keeps the blend between a and b.
    static constexpr Vector4 Lerp(const Vector4& a, const Vector4& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    // Steps towards target by at most maxDistanceDelta, never past it.
    static Vector4 MoveTowards(const Vector4& current, const Vector4& target,
                               float maxDistanceDelta);
    // The part of v along onNormal (zero for a zero normal).
    static constexpr Vector4 Project(const Vector4& v, const Vector4& onNormal);
};

inline constexpr Vector4 Vector4::zero{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Vector4 Vector4::one{1.0f, 1.0f, 1.0f, 1.0f};

constexpr Vector4 operator+(const Vector4& a, const Vector4& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}
constexpr Vector4 operator-(const Vector4& a, const Vector4& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
}
constexpr Vector4 operator-(const Vector4& v) {
    return {-v.x, -v.y, -v.z, -v.w};
}
constexpr Vector4 operator*(const Vector4& v, float d) {
    return {v.x * d, v.y * d, v.z * d, v.w * d};
}
constexpr Vector4 operator*(float d, const Vector4& v) {
    return v * d;
}
constexpr Vector4 operator/(const Vector4& v, float d) {
    return {v.x / d, v.y / d, v.z / d, v.w / d};
}
// The four differences share one tolerance: a gap of 6e-6 in a single component squares to 3.6e-11
// and still compares equal, but the same gap in all four sums to 1.44e-10 and does not.
constexpr bool operator==(const Vector4& a, const Vector4& b) {
    return (a - b).sqrMagnitude() < vector_ops::kSqrEqualityEpsilon;
}

// Scales all four components together: (0, 3, 0, 4) has length 5 and becomes (0, 0.6, 0, 0.8).
inline Vector4 Vector4::normalized() const {
    return vector_ops::Normalized(*this);
}
inline float Vector4::Distance(const Vector4& a, const Vector4& b) {
    return (a - b).magnitude();
}
// The step is measured in four dimensions, so a difference in w uses up part of maxDistanceDelta.
inline Vector4 Vector4::MoveTowards(const Vector4& current, const Vector4& target,
                                    float maxDistanceDelta) {
    return vector_ops::MoveTowards(current, target, maxDistanceDelta);
}
// onNormal need not be unit length, because the product is divided by its squared length: (3, 4,
// 0, 0) on (2, 0, 0, 0) scales it by 6 / 4 = 1.5, giving (3, 0, 0, 0).
constexpr Vector4 Vector4::Project(const Vector4& v, const Vector4& onNormal) {
    return vector_ops::Project(v, onNormal);
}

}  // namespace engine
