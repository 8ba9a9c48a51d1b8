// A capsule collider standing along the object's local y axis: `height` is its whole length,
// end caps included, and `radius` the radius of its caps. The radius grows with the larger of
// the object's x and z scale, the height with its y scale.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider final : public Collider {
    QV_TYPE(CapsuleCollider)

public:
    static void DescribeFields(FieldSet<CapsuleCollider>& f);

    float radius = 0.5f;
    float height = 2.0f;

    WorldShape ShapeAt(const WorldPose& pose) const override;
};

}  // namespace engine
