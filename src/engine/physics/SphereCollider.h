// A sphere collider around `center`; its radius grows with the largest axis of the object's
// scale.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider final : public Collider {
    QV_TYPE(SphereCollider)

public:
    static void DescribeFields(FieldSet<SphereCollider>& f);

    float radius = 0.5f;

    WorldShape ShapeAt(const WorldPose& pose) const override;
};

}  // namespace engine
