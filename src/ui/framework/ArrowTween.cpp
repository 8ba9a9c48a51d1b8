/*
 * Drives a looping pulse on the x and y scale of one transform. Awake builds both sequences once,
 * SetTween only plays or pauses them, and OnDestroy ends them.
 */
#include "ui/framework/ArrowTween.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

QV_REGISTER_TYPE(ArrowTween, engine::Component);

namespace {
struct Step {
    float scale;
    float seconds;
};

// An endless sequence of scale steps along one axis (0 x, 1 y).
template <size_t N>
engine::Sequence Pulse(engine::Transform& target, int axis, const Step (&steps)[N]) {
    engine::Sequence sequence = engine::Sequence::Create();
    for (const Step& step : steps) {
        sequence.Append(axis == 0 ? engine::Tween::ScaleX(target, step.scale, step.seconds)
                                  : engine::Tween::ScaleY(target, step.scale, step.seconds));
    }
    sequence.SetLoops(-1);
    return sequence;
}
}  // namespace

void ArrowTween::Awake() {
    // Repeating 1.1 holds that scale for a while. Y takes 0.22 + 0.16 + 0.46 + 0.16 = 1 second and
    // X 0.12 + 0.12 + 0.76 = 1, so the axes stay in step on every loop.
    static constexpr Step kY[] = {{1.5f, 0.22f}, {1.1f, 0.16f}, {1.1f, 0.46f}, {0.7f, 0.16f}};
    static constexpr Step kX[] = {{1.5f, 0.12f}, {1.1f, 0.12f}, {1.1f, 0.76f}};
    quenceY = Pulse(transform(), 1, kY);
    quenceX = Pulse(transform(), 0, kX);
}

void ArrowTween::SetTween(bool isOn) {
    if (isOn) {
        quenceX.Play();
        quenceY.Play();
    } else {
        quenceX.Pause();
        quenceY.Pause();
    }
    gameObject().SetActive(isOn);
}

// Endless sequences do not finish by themselves, so they are killed here.
void ArrowTween::OnDestroy() {
    quenceX.Kill();
    quenceY.Kill();
}
