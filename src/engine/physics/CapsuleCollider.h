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

    // The world shape of an upright capsule of these local measures at `pose`, scaled as above
    // (the character controller has the same shape).
    static WorldShape UprightShape(const WorldPose& pose, const Vector3& localCenter,
                                   float localRadius, float localHeight);
};

}  // namespace engine
