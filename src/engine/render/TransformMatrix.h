// The local-to-world matrix of a transform, composed from the root down (exact for any chain of
// translations, rotations and scales).
#pragma once

#include "engine/core/Transform.h"
#include "engine/math/Matrix4x4.h"

namespace engine {

inline Matrix4x4 LocalToWorldMatrix(const Transform& transform) {
    Matrix4x4 m = Matrix4x4::TRS(transform.localPosition(), transform.localRotation(),
                                 transform.localScale());
    for (const Transform* p = transform.parent(); p; p = p->parent()) {
        m = Matrix4x4::TRS(p->localPosition(), p->localRotation(), p->localScale()) * m;
    }
    return m;
}

}  // namespace engine
