// 4x4 float matrix for transforms and projections, stored column-major (m[column * 4 + row]) so
// data() can go straight to glUniformMatrix4fv without transposing. Vectors are columns:
// (A * B) * p applies B first. View space is the left-handed camera frame (x right, y up, looking
// along +z); Perspective and Ortho map it to OpenGL clip space, z from -1 at the near plane to +1
// at the far plane. A camera's view matrix is InverseTR(position, rotation).
#pragma once

#include <array>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

struct Matrix4x4 {
    std::array<float, 16> m{};

    static const Matrix4x4 zero;
    static const Matrix4x4 identity;

    constexpr float& operator()(int row, int column) { return m[column * 4 + row]; }
    constexpr float operator()(int row, int column) const { return m[column * 4 + row]; }
    constexpr const float* data() const { return m.data(); }

    constexpr Vector4 GetColumn(int column) const {
        return {m[column * 4], m[column * 4 + 1], m[column * 4 + 2], m[column * 4 + 3]};
    }
    constexpr Vector4 GetRow(int row) const {
        return {m[row], m[4 + row], m[8 + row], m[12 + row]};
    }

    // Translation, then rotation, then scale applied to a point in that order from the inside:
    // TRS * p = position + rotation * (scale * p).
    static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
    static Matrix4x4 Translate(const Vector3& position);
    static Matrix4x4 Rotate(const Quaternion& rotation);
    static Matrix4x4 Scale(const Vector3& scale);
    // The inverse of TRS(position, rotation, one), built directly: the view matrix of a camera
    // placed at `position` with `rotation`.
    static Matrix4x4 InverseTR(const Vector3& position, const Quaternion& rotation);
    // Perspective projection with a vertical field of view in degrees; aspect = width / height.
    static Matrix4x4 Perspective(float fovYDegrees, float aspect, float zNear, float zFar);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear,
                           float zFar);

    float determinant() const;
    // The general inverse; a singular matrix gives zero.
    Matrix4x4 inverse() const;
    Matrix4x4 transpose() const;

    // Full projective transform of a point, divided by the resulting w.
    Vector3 MultiplyPoint(const Vector3& p) const;
    // Affine transform of a point (the bottom row is taken as 0 0 0 1); the fast path for TRS.
    constexpr Vector3 MultiplyPoint3x4(const Vector3& p) const {
        return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12],
                m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
                m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
    }
    // Transform of a direction: the upper 3x3 part only, no translation.
    constexpr Vector3 MultiplyVector(const Vector3& v) const {
        return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
                m[2] * v.x + m[6] * v.y + m[10] * v.z};
    }
};

inline constexpr Matrix4x4 Matrix4x4::zero{};
inline constexpr Matrix4x4 Matrix4x4::identity{{1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f,
                                                0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f}};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);

constexpr Vector4 operator*(const Matrix4x4& a, const Vector4& v) {
    return {a.m[0] * v.x + a.m[4] * v.y + a.m[8] * v.z + a.m[12] * v.w,
            a.m[1] * v.x + a.m[5] * v.y + a.m[9] * v.z + a.m[13] * v.w,
            a.m[2] * v.x + a.m[6] * v.y + a.m[10] * v.z + a.m[14] * v.w,
            a.m[3] * v.x + a.m[7] * v.y + a.m[11] * v.z + a.m[15] * v.w};
}

}  // namespace engine
