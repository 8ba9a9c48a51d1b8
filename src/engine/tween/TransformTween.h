// Tweens of a transform's placement: world or local position (whole, or one axis), world or
// local rotation, and local scale (whole, or one axis). The transform is the tween's target, so
// destroying its object ends the tween silently.
#pragma once

#include <cstdint>

#include "engine/core/Transform.h"
#include "engine/tween/ValueTween.h"

namespace engine {

enum class TransformProperty : uint8_t {
    Position,
    LocalPosition,
    Rotation,
    LocalRotation,
    LocalScale,
};

// A whole-vector or whole-rotation tween of a transform property.
template <class T>
class TransformTween final : public ValueTween<T> {
public:
    TransformTween(Transform& target, TransformProperty property, const T& to, float duration)
        : ValueTween<T>(to, duration), property_(property) {
        this->SetTarget(&target);
    }

private:
    Transform& transform() const { return *static_cast<Transform*>(this->target()); }
    T Read() const override;
    void Write(const T& value) override;

    TransformProperty property_;
};

template <>
Vector3 TransformTween<Vector3>::Read() const;
template <>
void TransformTween<Vector3>::Write(const Vector3& value);
template <>
Quaternion TransformTween<Quaternion>::Read() const;
template <>
void TransformTween<Quaternion>::Write(const Quaternion& value);

// A tween of one axis (0 x, 1 y, 2 z) of a vector property; the other axes are left as they are.
class TransformAxisTween final : public ValueTween<float> {
public:
    TransformAxisTween(Transform& target, TransformProperty property, int axis, float to,
                       float duration);

private:
    Transform& transform() const;
    float Read() const override;
    void Write(const float& value) override;

    TransformProperty property_;
    int axis_;
};

}  // namespace engine
