// Measures shared by Vector2, Vector3 and Vector4, written once over any vector type with
// sqrMagnitude(), Dot, the arithmetic operators and a `zero` constant.
#pragma once

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine::vector_ops {

// Vectors shorter than this normalise to zero.
inline constexpr float kNormalizeEpsilon = 1e-5f;
// Squared distance under which two vectors compare equal.
inline constexpr float kSqrEqualityEpsilon = 9.99999944e-11f;

template <typename V>
V Normalized(const V& v) {
    const float length = std::sqrt(v.sqrMagnitude());
    return length > kNormalizeEpsilon ? v / length : V::zero;
}

template <typename V>
V MoveTowards(const V& current, const V& target, float maxDistanceDelta) {
    const V toTarget = target - current;
    const float sqrDistance = toTarget.sqrMagnitude();
    if (sqrDistance == 0.0f ||
        (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + toTarget / std::sqrt(sqrDistance) * maxDistanceDelta;
}

template <typename V>
float Angle(const V& from, const V& to) {
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < 1e-15f) return 0.0f;
    return std::acos(Mathf::Clamp(V::Dot(from, to) / denominator, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

template <typename V>
V ClampMagnitude(const V& v, float maxLength) {
    const float sqrLength = v.sqrMagnitude();
    if (sqrLength <= maxLength * maxLength) return v;
    return v / std::sqrt(sqrLength) * maxLength;
}

template <typename V>
constexpr V Project(const V& v, const V& onNormal) {
    const float sqrLength = V::Dot(onNormal, onNormal);
    if (sqrLength < Mathf::Epsilon) return V::zero;
    return onNormal * (V::Dot(v, onNormal) / sqrLength);
}

template <typename V>
constexpr V Reflect(const V& inDirection, const V& inNormal) {
    return inDirection - 2.0f * V::Dot(inNormal, inDirection) * inNormal;
}

}  // namespace engine::vector_ops
