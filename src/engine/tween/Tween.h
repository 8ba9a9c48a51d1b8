// Tweens: values that move from where they are to an end value over a duration, stepped by the
// engine in the tween phase of each frame. Transform tweens move, rotate and scale a
// transform; generic tweens drive any float, Vector2, Vector3 or Color through a getter and a
// setter, bound to a target object so that they end silently once it is destroyed (fades and
// colour tweens of UI elements are built this way). Start values are read when a tween starts,
// after its delay. A tween starts playing when it is made; sequences (Sequence.h) chain them.
//
//   Tween::LocalMoveY(transform(), 150.0f, 0.8f).SetRelative();
//   Tween::Scale(icon, 1.5f, 1.0f).SetEase(Ease::OutCubic).OnComplete([] { ... });
//   Tween::To(image, [image] { return image->alpha(); },
//             [image](const float& a) { image->SetAlpha(a); }, 0.0f, 0.3f);
//   Tween::KillTarget(&transform());
#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class Transform;

// The value types generic tweens drive.
template <class T>
concept TweenValue = std::is_same_v<T, float> || std::is_same_v<T, Vector2> ||
    std::is_same_v<T, Vector3> || std::is_same_v<T, Color>;

class Tween final : public TweenOptions<Tween> {
public:
    Tween() = default;

    // World position.
    static Tween Move(Transform& target, const Vector3& to, float duration);
    static Tween MoveX(Transform& target, float to, float duration);
    static Tween MoveY(Transform& target, float to, float duration);
    static Tween MoveZ(Transform& target, float to, float duration);
    // Local position.
    static Tween LocalMove(Transform& target, const Vector3& to, float duration);
    static Tween LocalMoveX(Transform& target, float to, float duration);
    static Tween LocalMoveY(Transform& target, float to, float duration);
    static Tween LocalMoveZ(Transform& target, float to, float duration);
    // World or local rotation to the given Euler angles, along the shorter arc. Relative: turns
    // further by those angles.
    static Tween Rotate(Transform& target, const Vector3& toEuler, float duration);
    static Tween LocalRotate(Transform& target, const Vector3& toEuler, float duration);
    // Local scale: a vector, a uniform value, or one axis.
    static Tween Scale(Transform& target, const Vector3& to, float duration);
    static Tween Scale(Transform& target, float to, float duration);
    static Tween ScaleX(Transform& target, float to, float duration);
    static Tween ScaleY(Transform& target, float to, float duration);
    static Tween ScaleZ(Transform& target, float to, float duration);

    // A value reached through `getter` and `setter`, for T float, Vector2, Vector3 or Color.
    // With a target the tween ends silently once the target is destroyed; the getter and setter
    // are only called while it lives.
    template <TweenValue T>
    static Tween To(Object* target, std::function<std::type_identity_t<T>()> getter,
                    std::function<void(const std::type_identity_t<T>&)> setter, const T& to,
                    float duration);

    // Kills every tween and sequence bound to `target`; returns how many.
    static int KillTarget(const Object* target, bool complete = false);
    static int KillAll(bool complete = false);

private:
    friend class Sequence;
    using TweenOptions::TweenOptions;
    // Hands a new tween to the current world's manager.
    static Tween Make(std::unique_ptr<TweenCore> core);
};

extern template Tween Tween::To<float>(Object*, std::function<float()>,
                                       std::function<void(const float&)>, const float&, float);
extern template Tween Tween::To<Vector2>(Object*, std::function<Vector2()>,
                                         std::function<void(const Vector2&)>, const Vector2&,
                                         float);
extern template Tween Tween::To<Vector3>(Object*, std::function<Vector3()>,
                                         std::function<void(const Vector3&)>, const Vector3&,
                                         float);
extern template Tween Tween::To<Color>(Object*, std::function<Color()>,
                                       std::function<void(const Color&)>, const Color&, float);

}  // namespace engine
