// Two-component float vector (screen, canvas and ground-plane positions) with the arithmetic,
// measures and interpolation of the classic component engine. Equality is tolerant: vectors
// closer than 1e-5 compare equal.
#pragma once

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/VectorOps.h"

namespace engine {

// Simple arithmetic is done per component here, while the length-based operations forward to the
// vector_ops templates. Those templates rely on the names zero, Dot and sqrMagnitude(), so
// renaming one breaks them.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float xValue, float yValue) : x(xValue), y(yValue) {}

    // The struct is still incomplete here, so constants of its own type can only be declared; the
    // inline constexpr definitions follow it.
    static const Vector2 zero;
    static const Vector2 one;
    static const Vector2 up;
    static const Vector2 down;
    static const Vector2 left;
    static const Vector2 right;

    // Needs no square root, so compare it with a squared limit: (3, 4) gives 25, to be tested
    // against 5 * 5.
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // Unit length, or zero for vectors too short to normalise.
    Vector2 normalized() const;
    void Normalize() { *this = normalized(); }

    constexpr Vector2& operator+=(Vector2 v) { return x += v.x, y += v.y, *this; }
    constexpr Vector2& operator-=(Vector2 v) { return x -= v.x, y -= v.y, *this; }
    constexpr Vector2& operator*=(float d) { return x *= d, y *= d, *this; }
    // d is not checked; dividing by zero leaves infinite or NaN components.
    constexpr Vector2& operator/=(float d) { return x /= d, y /= d, *this; }

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b);
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    // Works per component, so the result may be neither input: (1, 5) and (3, 2) give (1, 2). With
    // Max this yields the corners of a bounding box.
    static constexpr Vector2 Min(Vector2 a, Vector2 b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
    }
    static constexpr Vector2 Max(Vector2 a, Vector2 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
    }
    // t outside 0..1 extrapolates along the line: from (0, 0) to (10, 0), t = 1.5 gives (15, 0).
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    // Steps towards target by at most maxDistanceDelta, never past it.
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
    // Unsigned angle in degrees, 0..180; 0 when either vector is zero.
    static float Angle(Vector2 from, Vector2 to);
    // Angle in degrees, positive when `to` lies counter-clockwise of `from`.
    static float SignedAngle(Vector2 from, Vector2 to);
    // Keeps the direction and only shortens: (3, 4) limited to 2 becomes (3, 4) / 5 * 2 = (1.2,
    // 1.6). Shorter vectors come back unchanged.
    static Vector2 ClampMagnitude(Vector2 v, float maxLength);
    static constexpr Vector2 Reflect(Vector2 inDirection, Vector2 inNormal);
};

inline constexpr Vector2 Vector2::zero{0.0f, 0.0f};
inline constexpr Vector2 Vector2::one{1.0f, 1.0f};
inline constexpr Vector2 Vector2::up{0.0f, 1.0f};
inline constexpr Vector2 Vector2::down{0.0f, -1.0f};
inline constexpr Vector2 Vector2::left{-1.0f, 0.0f};
inline constexpr Vector2 Vector2::right{1.0f, 0.0f};

constexpr Vector2 operator+(Vector2 a, Vector2 b) {
    return {a.x + b.x, a.y + b.y};
}
constexpr Vector2 operator-(Vector2 a, Vector2 b) {
    return {a.x - b.x, a.y - b.y};
}
constexpr Vector2 operator-(Vector2 v) {
    return {-v.x, -v.y};
}
// Component-wise product and quotient, as the classic engine offers for 2D vectors.
constexpr Vector2 operator*(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}
constexpr Vector2 operator/(Vector2 a, Vector2 b) {
    return {a.x / b.x, a.y / b.y};
}
constexpr Vector2 operator*(Vector2 v, float d) {
    return {v.x * d, v.y * d};
}
constexpr Vector2 operator*(float d, Vector2 v) {
    return {v.x * d, v.y * d};
}
constexpr Vector2 operator/(Vector2 v, float d) {
    return {v.x / d, v.y / d};
}
// Tolerant equality is not transitive: a may equal b and b equal c while a and c differ, so it
// does not suit hashing or exact lookups. A NaN component makes the comparison false.
constexpr bool operator==(Vector2 a, Vector2 b) {
    return (a - b).sqrMagnitude() < vector_ops::kSqrEqualityEpsilon;
}

inline Vector2 Vector2::normalized() const {
    return vector_ops::Normalized(*this);
}
inline float Vector2::Distance(Vector2 a, Vector2 b) {
    return (a - b).magnitude();
}
// A negative maxDistanceDelta skips the arrival test and steps away from target, unless the two
// points already coincide.
inline Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    return vector_ops::MoveTowards(current, target, maxDistanceDelta);
}
inline float Vector2::Angle(Vector2 from, Vector2 to) {
    return vector_ops::Angle(from, to);
}
inline float Vector2::SignedAngle(Vector2 from, Vector2 to) {
    // The sign comes from the 2D cross product: right (1, 0) to up (0, 1) gives 1 * 1 - 0 * 0 = 1,
    // hence +90, and swapping the arguments flips it.
    return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}
inline Vector2 Vector2::ClampMagnitude(Vector2 v, float maxLength) {
    return vector_ops::ClampMagnitude(v, maxLength);
}
// inNormal must have unit length, since its length enters the result squared: (1, -1) about (0, 1)
// gives (1, 1), but about (0, 2) it gives (1, 7).
constexpr Vector2 Vector2::Reflect(Vector2 inDirection, Vector2 inNormal) {
    return vector_ops::Reflect(inDirection, inNormal);
}

}  // namespace engine
