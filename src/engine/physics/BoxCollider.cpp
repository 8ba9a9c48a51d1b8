/*
 * Places a box collider in the world from its local centre, size and the object's pose.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/assets/FieldSet.h"

namespace engine {

QV_REGISTER_TYPE(BoxCollider, Collider);
QV_TEMPLATE_FIELDS(BoxCollider);

void BoxCollider::DescribeFields(FieldSet<BoxCollider>& f) {
    f("size", &BoxCollider::size);
}

WorldShape BoxCollider::ShapeAt(const WorldPose& pose) const {
    // A mirroring scale gives negative halves, which Abs undoes: size 2 at scale -3 yields 3.
    const Vector3 half = Vector3::Scale(size, pose.scale) * 0.5f;
    return WorldShape::Box(pose.Point(center), pose.rotation,
                           {Mathf::Abs(half.x), Mathf::Abs(half.y), Mathf::Abs(half.z)});
}

}  // namespace engine
