// A box collider around `center`, `size` long along the object's local axes, turned and scaled
// with the object.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider final : public Collider {
    QV_TYPE(BoxCollider)

public:
    static void DescribeFields(FieldSet<BoxCollider>& f);

    Vector3 size = Vector3::one;

    WorldShape ShapeAt(const WorldPose& pose) const override;
};

}  // namespace engine
