/*
 * Turns a centre and a radius into a world-space sphere for a given pose.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/assets/FieldSet.h"

namespace engine {

QV_REGISTER_TYPE(SphereCollider, Collider);
QV_TEMPLATE_FIELDS(SphereCollider);

void SphereCollider::DescribeFields(FieldSet<SphereCollider>& f) {
    f("radius", &SphereCollider::radius);
}

WorldShape SphereCollider::ShapeAt(const WorldPose& pose) const {
    const Vector3& s = pose.scale;
    // Absolute values let a mirrored axis count by its size: scale (-2, 1, 1) with radius 0.5
    // gives 1.0.
    const float scale = Mathf::Max({Mathf::Abs(s.x), Mathf::Abs(s.y), Mathf::Abs(s.z)});
    return WorldShape::Sphere(pose.Point(center), radius * scale);
}

}  // namespace engine
