// Construction, conversion and interpolation of rotations (see Quaternion.h for conventions).
#include "engine/math/Quaternion.h"

namespace engine {

namespace {

// Under this |sin x| the three Euler angles are read independently; above it x is +-90 degrees
// and only y - z (or y + z) is defined.
constexpr float kGimbalLockSin = 0.999999f;
// Dot products above this are treated as the same rotation or direction.
constexpr float kSameRotationDot = 1.0f - 1e-6f;

float DegreesIn0To360(float radians) {
    float degrees = radians * Mathf::Rad2Deg;
    if (degrees < 0.0f) degrees += 360.0f;
    // Tiny negative angles round up to 360 above; +0.0f also turns -0 into 0.
    return degrees >= 360.0f ? 0.0f : degrees + 0.0f;
}

Quaternion Blend(const Quaternion& a, float weightA, const Quaternion& b, float weightB) {
    return Quaternion(a.x * weightA + b.x * weightB, a.y * weightA + b.y * weightB,
                      a.z * weightA + b.z * weightB, a.w * weightA + b.w * weightB)
        .normalized();
}

// The rotation whose matrix has the given orthonormal columns.
Quaternion FromBasis(const Vector3& right, const Vector3& up, const Vector3& forward) {
    const float trace = right.x + up.y + forward.z;
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        return {(up.z - forward.y) / s, (forward.x - right.z) / s, (right.y - up.x) / s, 0.25f * s};
    }
    if (right.x > up.y && right.x > forward.z) {
        const float s = std::sqrt(1.0f + right.x - up.y - forward.z) * 2.0f;
        return {0.25f * s, (up.x + right.y) / s, (forward.x + right.z) / s, (up.z - forward.y) / s};
    }
    if (up.y > forward.z) {
        const float s = std::sqrt(1.0f + up.y - right.x - forward.z) * 2.0f;
        return {(up.x + right.y) / s, 0.25f * s, (forward.y + up.z) / s, (forward.x - right.z) / s};
    }
    const float s = std::sqrt(1.0f + forward.z - right.x - up.y) * 2.0f;
    return {(forward.x + right.z) / s, (forward.y + up.z) / s, 0.25f * s, (right.y - up.x) / s};
}

}  // namespace

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
    const float hx = xDegrees * Mathf::Deg2Rad * 0.5f;
    const float hy = yDegrees * Mathf::Deg2Rad * 0.5f;
    const float hz = zDegrees * Mathf::Deg2Rad * 0.5f;
    const float sx = std::sin(hx), cx = std::cos(hx);
    const float sy = std::sin(hy), cy = std::cos(hy);
    const float sz = std::sin(hz), cz = std::cos(hz);
    // qY * qX * qZ multiplied out.
    return {cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz, cy * cx * sz - sy * sx * cz,
            cy * cx * cz + sy * sx * sz};
}

Vector3 Quaternion::eulerAngles() const {
    // Entries of the rotation matrix R = Ry * Rx * Rz: R12 = -sin x, R02 / R22 = tan y,
    // R10 / R11 = tan z.
    const float sinX = 2.0f * (w * x - y * z);
    if (Mathf::Abs(sinX) >= kGimbalLockSin) {
        const float yAngle = std::atan2(2.0f * (w * y - x * z), 1.0f - 2.0f * (y * y + z * z));
        return {sinX > 0.0f ? 90.0f : 270.0f, DegreesIn0To360(yAngle), 0.0f};
    }
    const float xAngle = std::asin(sinX);
    const float yAngle = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y));
    const float zAngle = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z));
    return {DegreesIn0To360(xAngle), DegreesIn0To360(yAngle), DegreesIn0To360(zAngle)};
}

Quaternion Quaternion::AngleAxis(float degrees, const Vector3& axis) {
    const float length = axis.magnitude();
    if (length < 1e-6f) return identity;
    const float half = degrees * Mathf::Deg2Rad * 0.5f;
    const Vector3 v = axis * (std::sin(half) / length);
    return {v.x, v.y, v.z, std::cos(half)};
}

void Quaternion::ToAngleAxis(float& degrees, Vector3& axis) const {
    const Quaternion q = normalized();
    const Vector3 v{q.x, q.y, q.z};
    const float sinHalf = v.magnitude();
    degrees = 2.0f * std::atan2(sinHalf, q.w) * Mathf::Rad2Deg;
    axis = sinHalf > 1e-6f ? v / sinHalf : Vector3::right;
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& upwards) {
    const float length = forward.magnitude();
    if (length < 1e-5f) return identity;
    const Vector3 z = forward / length;
    const Vector3 side = Vector3::Cross(upwards, z);
    const float sideLength = side.magnitude();
    if (sideLength < 1e-5f) return FromToRotation(Vector3::forward, z);
    const Vector3 xAxis = side / sideLength;
    return FromBasis(xAxis, Vector3::Cross(z, xAxis), z);
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 f = from.normalized();
    const Vector3 t = to.normalized();
    if (f == Vector3::zero || t == Vector3::zero) return identity;
    const float cosine = Vector3::Dot(f, t);
    if (cosine >= kSameRotationDot) return identity;
    if (cosine <= -kSameRotationDot) {
        // Opposite directions: half a turn about any axis across `from`.
        Vector3 axis = Vector3::Cross(Vector3::right, f);
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up, f);
        return AngleAxis(180.0f, axis);
    }
    // The half-angle form: (sin(a) * axis, 1 + cos(a)) normalises to the rotation by a.
    const Vector3 c = Vector3::Cross(f, t);
    return Quaternion(c.x, c.y, c.z, 1.0f + cosine).normalized();
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to,
                                     float maxDegreesDelta) {
    const float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    float cosine = Dot(a, b);
    const float sign = cosine < 0.0f ? -1.0f : 1.0f;
    cosine *= sign;
    // Nearly equal rotations: the arc is straight enough to blend linearly.
    if (cosine > 0.9995f) return Blend(a, 1.0f - t, b, sign * t);
    const float theta = std::acos(cosine);
    const float sinTheta = std::sin(theta);
    return Blend(a, std::sin((1.0f - t) * theta) / sinTheta, b,
                 sign * std::sin(t * theta) / sinTheta);
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    t = Mathf::Clamp01(t);
    const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    return Blend(a, 1.0f - t, b, sign * t);
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    const float cosine = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0f);
    return cosine > kSameRotationDot ? 0.0f : std::acos(cosine) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::normalized() const {
    const float length = std::sqrt(Dot(*this, *this));
    if (length < 1e-12f) return identity;
    return {x / length, y / length, z / length, w / length};
}

}  // namespace engine
