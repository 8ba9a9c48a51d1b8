// 2D affine transforms for canvas geometry: where a UI element's local rectangle lies on its
// canvas. A local transform is taken from a Transform's position, rotation and scale seen from
// the front (the depth axis dropped), which is exact for the orthographic canvas view.
#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Affine2D {
    // p' = (a x + c y + tx, b x + d y + ty)
    float a = 1.0f;
    float b = 0.0f;
    float c = 0.0f;
    float d = 1.0f;
    float tx = 0.0f;
    float ty = 0.0f;

    static Affine2D FromTRS(const Vector3& position, const Quaternion& rotation,
                            const Vector3& scale) {
        Affine2D m;
        m.tx = position.x;
        m.ty = position.y;
        if (rotation.x == 0.0f && rotation.y == 0.0f && rotation.z == 0.0f) {
            m.a = scale.x;
            m.d = scale.y;
            return m;
        }
        const Vector3 xAxis = rotation * Vector3(scale.x, 0.0f, 0.0f);
        const Vector3 yAxis = rotation * Vector3(0.0f, scale.y, 0.0f);
        m.a = xAxis.x;
        m.b = xAxis.y;
        m.c = yAxis.x;
        m.d = yAxis.y;
        return m;
    }

    constexpr Vector2 Apply(Vector2 p) const {
        return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
    }
    // The inverse; false (and `out` untouched) when the transform is singular.
    bool Invert(Affine2D& out) const {
        const float det = a * d - b * c;
        if (det == 0.0f) return false;
        const float inv = 1.0f / det;
        out.a = d * inv;
        out.b = -b * inv;
        out.c = -c * inv;
        out.d = a * inv;
        out.tx = -(out.a * tx + out.c * ty);
        out.ty = -(out.b * tx + out.d * ty);
        return true;
    }

    friend constexpr Affine2D operator*(const Affine2D& p, const Affine2D& q) {
        Affine2D m;
        m.a = p.a * q.a + p.c * q.b;
        m.b = p.b * q.a + p.d * q.b;
        m.c = p.a * q.c + p.c * q.d;
        m.d = p.b * q.c + p.d * q.d;
        m.tx = p.a * q.tx + p.c * q.ty + p.tx;
        m.ty = p.b * q.tx + p.d * q.ty + p.ty;
        return m;
    }
    friend constexpr bool operator==(const Affine2D&, const Affine2D&) = default;
};

}  // namespace engine
