// Easing curves for tweens: linear and the usual in, out and in-out families (sine, quad, cubic,
// quart, quint, expo, circ, back, elastic, bounce). Each maps progress 0..1 to eased progress,
// with 0 giving 0 and 1 giving 1; back and elastic overshoot in between.
#pragma once

#include <cstdint>

namespace engine {

enum class Ease : uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The eased progress for progress t (0..1).
float EaseValue(Ease ease, float t);

}  // namespace engine
