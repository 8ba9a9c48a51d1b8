/*
 * Builds the world capsule from the local measures and the object's scale, as two cap centres and
 * a radius.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/assets/FieldSet.h"

namespace engine {

QV_REGISTER_TYPE(CapsuleCollider, Collider);
QV_TEMPLATE_FIELDS(CapsuleCollider);

void CapsuleCollider::DescribeFields(FieldSet<CapsuleCollider>& f) {
    f("radius", &CapsuleCollider::radius)("height", &CapsuleCollider::height);
}

WorldShape CapsuleCollider::ShapeAt(const WorldPose& pose) const {
    return UprightShape(pose, center, radius, height);
}

WorldShape CapsuleCollider::UprightShape(const WorldPose& pose, const Vector3& localCenter,
                                         float localRadius, float localHeight) {
    const Vector3& s = pose.scale;
    // Scale enters by absolute value, so mirroring an object does not change its size. Radius 0.5
    // and height 2 at scale (2, 1, 1) give r = 1 and halfLength = max(1 - 1, 0) = 0, a sphere.
    const float r = localRadius * Mathf::Max(Mathf::Abs(s.x), Mathf::Abs(s.z));
    // A capsule shorter than its two caps is a sphere.
    const float halfLength = Mathf::Max(localHeight * 0.5f * Mathf::Abs(s.y) - r, 0.0f);
    const Vector3 middle = pose.Point(localCenter);
    const Vector3 axis = pose.rotation * Vector3::up * halfLength;
    return WorldShape::Capsule(middle - axis, middle + axis, r);
}

}  // namespace engine
