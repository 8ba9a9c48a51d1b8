// Matrix construction, products and the general inverse (see Matrix4x4.h for conventions).
#include "engine/math/Matrix4x4.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

// Columns of the rotation matrix of a unit quaternion: the rotated right, up and forward axes.
struct RotationColumns {
    Vector3 right, up, forward;
};

// Expects a unit quaternion and does not normalise it; any other length distorts the axes. A
// quarter turn about y, q = (0, 0.7071, 0, 0.7071), has yy = wy = 0.5, so right becomes (0, 0, -1)
// and forward becomes (1, 0, 0).
RotationColumns ColumnsOf(const Quaternion& q) {
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    return {{1.0f - 2.0f * (yy + zz), 2.0f * (xy + wz), 2.0f * (xz - wy)},
            {2.0f * (xy - wz), 1.0f - 2.0f * (xx + zz), 2.0f * (yz + wx)},
            {2.0f * (xz + wy), 2.0f * (yz - wx), 1.0f - 2.0f * (xx + yy)}};
}

// Lays the vectors out in column-major order with a bottom row of 0 0 0 1, so the result is affine
// and c3 is its translation.
Matrix4x4 FromColumns(const Vector3& c0, const Vector3& c1, const Vector3& c2, const Vector3& c3) {
    return {{c0.x, c0.y, c0.z, 0.0f, c1.x, c1.y, c1.z, 0.0f, c2.x, c2.y, c2.z, 0.0f, c3.x, c3.y,
             c3.z, 1.0f}};
}

// The adjugate-by-cofactors inverse needs these 2x2 minors of the lower and upper row pairs.
struct Minors {
    // Within each group the column pairs run 01, 02, 03, 12, 13, 23.
    float s0, s1, s2, s3, s4, s5;  // rows 0 and 1
    float c0, c1, c2, c3, c4, c5;  // rows 2 and 3
};

// The values are matched to the fields by position, so their order must follow the declaration of
// Minors.
Minors MinorsOf(const Matrix4x4& a) {
    const auto e = [&a](int row, int column) { return a(row, column); };
    return {e(0, 0) * e(1, 1) - e(1, 0) * e(0, 1), e(0, 0) * e(1, 2) - e(1, 0) * e(0, 2),
            e(0, 0) * e(1, 3) - e(1, 0) * e(0, 3), e(0, 1) * e(1, 2) - e(1, 1) * e(0, 2),
            e(0, 1) * e(1, 3) - e(1, 1) * e(0, 3), e(0, 2) * e(1, 3) - e(1, 2) * e(0, 3),
            e(2, 0) * e(3, 1) - e(3, 0) * e(2, 1), e(2, 0) * e(3, 2) - e(3, 0) * e(2, 2),
            e(2, 0) * e(3, 3) - e(3, 0) * e(2, 3), e(2, 1) * e(3, 2) - e(3, 1) * e(2, 2),
            e(2, 1) * e(3, 3) - e(3, 1) * e(2, 3), e(2, 2) * e(3, 3) - e(3, 2) * e(2, 3)};
}

// Laplace expansion over the top two rows: each s is paired with the c of the two columns it
// leaves out, such as s0 (columns 0 and 1) with c5 (columns 2 and 3).
float DeterminantOf(const Minors& n) {
    return n.s0 * n.c5 - n.s1 * n.c4 + n.s2 * n.c3 + n.s3 * n.c2 - n.s4 * n.c1 + n.s5 * n.c0;
}

}  // namespace

Matrix4x4 Matrix4x4::TRS(const Vector3& position, const Quaternion& rotation,
                         const Vector3& scale) {
    const RotationColumns r = ColumnsOf(rotation);
    // Scaling the columns equals multiplying by a scale matrix on the right, so scale acts along
    // the object's own axes before the rotation, without any matrix product.
    return FromColumns(r.right * scale.x, r.up * scale.y, r.forward * scale.z, position);
}

Matrix4x4 Matrix4x4::Translate(const Vector3& position) {
    return FromColumns(Vector3::right, Vector3::up, Vector3::forward, position);
}

Matrix4x4 Matrix4x4::Rotate(const Quaternion& rotation) {
    const RotationColumns r = ColumnsOf(rotation);
    return FromColumns(r.right, r.up, r.forward, Vector3::zero);
}

Matrix4x4 Matrix4x4::Scale(const Vector3& scale) {
    return FromColumns({scale.x, 0.0f, 0.0f}, {0.0f, scale.y, 0.0f}, {0.0f, 0.0f, scale.z},
                       Vector3::zero);
}

Matrix4x4 Matrix4x4::InverseTR(const Vector3& position, const Quaternion& rotation) {
    // The inverse rotation is the transpose; the translation is -R^T * position.
    const RotationColumns r = ColumnsOf(rotation);
    // With no rotation and position (0, 0, -10), t is (0, 0, 10): the world origin lies 10 units
    // ahead in view space.
    const Vector3 t{-Vector3::Dot(r.right, position), -Vector3::Dot(r.up, position),
                    -Vector3::Dot(r.forward, position)};
    // Each column gathers one component of all three axes, which transposes the rotation. This
    // inverts it only because the axes are orthonormal, so scale has no place here.
    return FromColumns({r.right.x, r.up.x, r.forward.x}, {r.right.y, r.up.y, r.forward.y},
                       {r.right.z, r.up.z, r.forward.z}, t);
}

Matrix4x4 Matrix4x4::Perspective(float fovYDegrees, float aspect, float zNear, float zFar) {
    // The cotangent of half the field of view: 90 degrees gives 1, and a narrower angle gives a
    // larger factor, which magnifies.
    const float f = 1.0f / std::tan(fovYDegrees * Mathf::Deg2Rad * 0.5f);
    const float depth = zFar - zNear;
    Matrix4x4 p;
    p(0, 0) = f / aspect;
    p(1, 1) = f;
    // Together with the next entry this maps depth to -1..1 after the divide by w. For near 1 and
    // far 3 the entries are 2 and -3, so z = 1 gives -1 / 1 = -1 and z = 3 gives 3 / 3 = 1. The
    // two planes must differ.
    p(2, 2) = (zFar + zNear) / depth;
    p(2, 3) = -2.0f * zFar * zNear / depth;
    p(3, 2) = 1.0f;  // clip w = view z: the camera looks along +z
    return p;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear,
                           float zFar) {
    Matrix4x4 p;
    // Each axis is scaled to a length of 2, then shifted by its centre below: left 0 and right 10
    // give 0.2 and -1, so x = 10 maps to 1. Opposite bounds must differ.
    p(0, 0) = 2.0f / (right - left);
    p(1, 1) = 2.0f / (top - bottom);
    p(2, 2) = 2.0f / (zFar - zNear);
    p(0, 3) = -(right + left) / (right - left);
    p(1, 3) = -(top + bottom) / (top - bottom);
    p(2, 3) = -(zFar + zNear) / (zFar - zNear);
    // Keeps w at 1, so depth has no effect on apparent size.
    p(3, 3) = 1.0f;
    return p;
}

float Matrix4x4::determinant() const {
    return DeterminantOf(MinorsOf(*this));
}

Matrix4x4 Matrix4x4::inverse() const {
    const Minors n = MinorsOf(*this);
    const float det = DeterminantOf(n);
    // Leaves before dividing by zero, for instance when a scale of (1, 0, 1) has flattened an
    // axis.
    if (det == 0.0f) return zero;
    const float k = 1.0f / det;
    const auto e = [this](int row, int column) { return (*this)(row, column); };
    Matrix4x4 r;
    // Each entry is a signed 3x3 cofactor, taken from the transposed position and built from the
    // 2x2 minors. Result columns 0 and 1 use the c minors, columns 2 and 3 the s minors. For a
    // scale of (2, 1, 1), c5 is 1 and k is 0.5, so this entry is 0.5.
    r(0, 0) = (e(1, 1) * n.c5 - e(1, 2) * n.c4 + e(1, 3) * n.c3) * k;
    r(0, 1) = (-e(0, 1) * n.c5 + e(0, 2) * n.c4 - e(0, 3) * n.c3) * k;
    r(0, 2) = (e(3, 1) * n.s5 - e(3, 2) * n.s4 + e(3, 3) * n.s3) * k;
    r(0, 3) = (-e(2, 1) * n.s5 + e(2, 2) * n.s4 - e(2, 3) * n.s3) * k;
    r(1, 0) = (-e(1, 0) * n.c5 + e(1, 2) * n.c2 - e(1, 3) * n.c1) * k;
    r(1, 1) = (e(0, 0) * n.c5 - e(0, 2) * n.c2 + e(0, 3) * n.c1) * k;
    r(1, 2) = (-e(3, 0) * n.s5 + e(3, 2) * n.s2 - e(3, 3) * n.s1) * k;
    r(1, 3) = (e(2, 0) * n.s5 - e(2, 2) * n.s2 + e(2, 3) * n.s1) * k;
    r(2, 0) = (e(1, 0) * n.c4 - e(1, 1) * n.c2 + e(1, 3) * n.c0) * k;
    r(2, 1) = (-e(0, 0) * n.c4 + e(0, 1) * n.c2 - e(0, 3) * n.c0) * k;
    r(2, 2) = (e(3, 0) * n.s4 - e(3, 1) * n.s2 + e(3, 3) * n.s0) * k;
    r(2, 3) = (-e(2, 0) * n.s4 + e(2, 1) * n.s2 - e(2, 3) * n.s0) * k;
    r(3, 0) = (-e(1, 0) * n.c3 + e(1, 1) * n.c1 - e(1, 2) * n.c0) * k;
    r(3, 1) = (e(0, 0) * n.c3 - e(0, 1) * n.c1 + e(0, 2) * n.c0) * k;
    r(3, 2) = (-e(3, 0) * n.s3 + e(3, 1) * n.s1 - e(3, 2) * n.s0) * k;
    r(3, 3) = (e(2, 0) * n.s3 - e(2, 1) * n.s1 + e(2, 2) * n.s0) * k;
    return r;
}

Matrix4x4 Matrix4x4::transpose() const {
    Matrix4x4 t;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) t(column, row) = (*this)(row, column);
    }
    return t;
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
    const Vector4 h = *this * Vector4(p.x, p.y, p.z, 1.0f);
    // h.w must not be 0. Under a Perspective matrix w equals view z, so points level with the
    // camera have no projection.
    return Vector3(h.x, h.y, h.z) / h.w;
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 r;
    for (int column = 0; column < 4; ++column) {
        // A column of the product is a applied to the same column of b, which is why b's transform
        // acts first.
        const Vector4 c = a * b.GetColumn(column);
        r.m[column * 4] = c.x;
        r.m[column * 4 + 1] = c.y;
        r.m[column * 4 + 2] = c.z;
        r.m[column * 4 + 3] = c.w;
    }
    return r;
}

}  // namespace engine
