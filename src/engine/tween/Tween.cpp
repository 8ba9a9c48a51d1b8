/*
 * Makes tweens and hands them to the current world's manager. The transform functions pick a
 * property and, where needed, an axis, let Whole, Turn or Axis build the core, and pass it to
 * Make; To does the same for a getter and setter pair. Make gives up ownership of the core and
 * returns a handle made from its slot and serial.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <utility>

#include "engine/tween/TransformTween.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

// These must match the axis numbers of TransformAxisTween, which takes anything but 0 and 1 as z.
constexpr int kX = 0;
constexpr int kY = 1;
constexpr int kZ = 2;

// A negative duration becomes 0. Locate then puts the tween straight at progress 1, or at 0 when a
// yoyo ends on a backward loop.
float Length(float duration) {
    return std::max(duration, 0.0f);
}

std::unique_ptr<TweenCore> Whole(Transform& target, TransformProperty property, const Vector3& to,
                                 float duration) {
    return std::make_unique<TransformTween<Vector3>>(target, property, to, Length(duration));
}

// The angles become a single orientation here, so 370 degrees about one axis ends where 10 degrees
// does, without the extra turn.
std::unique_ptr<TweenCore> Turn(Transform& target, TransformProperty property,
                                const Vector3& toEuler, float duration) {
    return std::make_unique<TransformTween<Quaternion>>(
        target, property, Quaternion::Euler(toEuler), Length(duration));
}

std::unique_ptr<TweenCore> Axis(Transform& target, TransformProperty property, int axis, float to,
                                float duration) {
    return std::make_unique<TransformAxisTween>(target, property, axis, to, Length(duration));
}

}  // namespace

Tween Tween::Make(std::unique_ptr<TweenCore> core) {
    const TweenManager::Id id = TweenManager::Current().Add(std::move(core));
    return Tween(id.slot, id.serial);
}

// This writes all three coordinates, so it competes with a MoveX, MoveY or MoveZ on the same
// transform. Those three can run side by side, as each keeps the other axes.
Tween Tween::Move(Transform& target, const Vector3& to, float duration) {
    return Make(Whole(target, TransformProperty::Position, to, duration));
}
Tween Tween::MoveX(Transform& target, float to, float duration) {
    return Make(Axis(target, TransformProperty::Position, kX, to, duration));
}
Tween Tween::MoveY(Transform& target, float to, float duration) {
    return Make(Axis(target, TransformProperty::Position, kY, to, duration));
}
Tween Tween::MoveZ(Transform& target, float to, float duration) {
    return Make(Axis(target, TransformProperty::Position, kZ, to, duration));
}

Tween Tween::LocalMove(Transform& target, const Vector3& to, float duration) {
    return Make(Whole(target, TransformProperty::LocalPosition, to, duration));
}
Tween Tween::LocalMoveX(Transform& target, float to, float duration) {
    return Make(Axis(target, TransformProperty::LocalPosition, kX, to, duration));
}
Tween Tween::LocalMoveY(Transform& target, float to, float duration) {
    return Make(Axis(target, TransformProperty::LocalPosition, kY, to, duration));
}
Tween Tween::LocalMoveZ(Transform& target, float to, float duration) {
    return Make(Axis(target, TransformProperty::LocalPosition, kZ, to, duration));
}

Tween Tween::Rotate(Transform& target, const Vector3& toEuler, float duration) {
    return Make(Turn(target, TransformProperty::Rotation, toEuler, duration));
}
Tween Tween::LocalRotate(Transform& target, const Vector3& toEuler, float duration) {
    return Make(Turn(target, TransformProperty::LocalRotation, toEuler, duration));
}

Tween Tween::Scale(Transform& target, const Vector3& to, float duration) {
    return Make(Whole(target, TransformProperty::LocalScale, to, duration));
}
// Drives the whole vector, so an uneven scale ends uniform: unless relative, (1, 2, 1) scaled to 3
// ends at (3, 3, 3).
Tween Tween::Scale(Transform& target, float to, float duration) {
    return Scale(target, Vector3(to, to, to), duration);
}
Tween Tween::ScaleX(Transform& target, float to, float duration) {
    return Make(Axis(target, TransformProperty::LocalScale, kX, to, duration));
}
Tween Tween::ScaleY(Transform& target, float to, float duration) {
    return Make(Axis(target, TransformProperty::LocalScale, kY, to, duration));
}
Tween Tween::ScaleZ(Transform& target, float to, float duration) {
    return Make(Axis(target, TransformProperty::LocalScale, kZ, to, duration));
}

// std::type_identity_t keeps the getter and setter out of deduction, so lambdas convert and T
// comes from `to` alone: 0.0f gives float, while an int 0 is refused by TweenValue.
template <TweenValue T>
Tween Tween::To(Object* target, std::function<std::type_identity_t<T>()> getter,
                std::function<void(const std::type_identity_t<T>&)> setter, const T& to,
                float duration) {
    auto core = std::make_unique<FunctionTween<T>>(std::move(getter), std::move(setter), to,
                                                   Length(duration));
    // A null target leaves the tween unbound, so whatever the getter and setter use must outlive
    // it.
    core->SetTarget(target);
    return Make(std::move(core));
}

// The template body is visible only in this source file, so a type added to TweenValue also needs
// an instantiation here, or its callers fail to link.
template Tween Tween::To<float>(Object*, std::function<float()>, std::function<void(const float&)>,
                                const float&, float);
template Tween Tween::To<Vector2>(Object*, std::function<Vector2()>,
                                  std::function<void(const Vector2&)>, const Vector2&, float);
template Tween Tween::To<Vector3>(Object*, std::function<Vector3()>,
                                  std::function<void(const Vector3&)>, const Vector3&, float);
template Tween Tween::To<Color>(Object*, std::function<Color()>, std::function<void(const Color&)>,
                                const Color&, float);

// Without a current world there is no manager to ask, and the count is 0.
int Tween::KillTarget(const Object* target, bool complete) {
    return World::HasCurrent() ? TweenManager::Current().KillTarget(target, complete) : 0;
}

int Tween::KillAll(bool complete) {
    return World::HasCurrent() ? TweenManager::Current().KillAll(complete) : 0;
}

}  // namespace engine
