/*
 * Connects value tweens to a Transform by reading and writing the property each tween was made
 * for. Vector properties go through one pair of helpers, shared by the whole-vector and the
 * single-axis tweens; rotations have their own specializations. The transform is fetched from the
 * tween's target on each access, so it must still be alive then, which TweenCore::Goto checks
 * before it seeks.
 */
#include "engine/tween/TransformTween.h"

namespace engine {
namespace {

Vector3 ReadVector(const Transform& t, TransformProperty property) {
    switch (property) {
        case TransformProperty::Position:
            return t.position();
        case TransformProperty::LocalPosition:
            return t.localPosition();
        // Everything else counts as local scale, so a rotation property must not be passed here.
        default:
            return t.localScale();
    }
}

void WriteVector(Transform& t, TransformProperty property, const Vector3& value) {
    switch (property) {
        case TransformProperty::Position:
            t.SetPosition(value);
            break;
        case TransformProperty::LocalPosition:
            t.SetLocalPosition(value);
            break;
        default:
            t.SetLocalScale(value);
            break;
    }
}

float& Axis(Vector3& v, int axis) {
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

}  // namespace

template <>
Vector3 TransformTween<Vector3>::Read() const {
    return ReadVector(transform(), property_);
}

template <>
void TransformTween<Vector3>::Write(const Vector3& value) {
    WriteVector(transform(), property_, value);
}

template <>
Quaternion TransformTween<Quaternion>::Read() const {
    const Transform& t = transform();
    return property_ == TransformProperty::Rotation ? t.rotation() : t.localRotation();
}

template <>
void TransformTween<Quaternion>::Write(const Quaternion& value) {
    Transform& t = transform();
    if (property_ == TransformProperty::Rotation) {
        t.SetRotation(value);
    } else {
        t.SetLocalRotation(value);
    }
}

TransformAxisTween::TransformAxisTween(Transform& target, TransformProperty property, int axis,
                                       float to, float duration)
    : ValueTween<float>(to, duration), property_(property), axis_(axis) {
    SetTarget(&target);
}

Transform& TransformAxisTween::transform() const {
    return *static_cast<Transform*>(target());
}

float TransformAxisTween::Read() const {
    Vector3 v = ReadVector(transform(), property_);
    return Axis(v, axis_);
}

void TransformAxisTween::Write(const float& value) {
    Transform& t = transform();
    // The vector is read anew for each write, so x and y tweens on one transform keep each other's
    // changes: at (3, 5, 0), writing 4 to x gives (4, 5, 0).
    Vector3 v = ReadVector(t, property_);
    Axis(v, axis_) = value;
    WriteVector(t, property_, v);
}

}  // namespace engine
