/*
 * Turns linear progress into eased progress with one closed formula per curve. EaseValue settles
 * the two ends first and then picks the formula, so the helpers are written for progress between 0
 * and 1. The power families share three helpers, and the bounce curves are all built from
 * OutBounce. No state is kept between calls.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;
// One full sine swing takes 3 units of 10t, which is 0.3 of the progress; the in-out variant takes
// 4.5 units of 20t, or 0.225.
constexpr float kElastic = 2.0f * Mathf::PI / 3.0f;
constexpr float kElasticInOut = 2.0f * Mathf::PI / 4.5f;

float Power(float t, int n) {
    float r = 1.0f;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}

// The in curve turned about its centre: for t = 0.25 and n = 2 this is 1 - 0.75 * 0.75 = 0.4375.
float OutPower(float t, int n) {
    return 1.0f - Power(1.0f - t, n);
}
float InOutPower(float t, int n) {
    // The factor makes the halves meet at 0.5: for n = 3, 4 * 0.125 = 0.5 at the middle.
    if (t < 0.5f) return Power(2.0f, n - 1) * Power(t, n);
    return 1.0f - Power(-2.0f * t + 2.0f, n) / 2.0f;
}

// Four parabolas of equal curvature, each reaching 1 where the next takes over: at 1/d, 2/d, 2.5/d
// and finally at t = 1.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        // Measures t from the lowest point of this arc, whose height is added back below. At t =
        // 2/d the remainder 0.5/d gives 0.25 + 0.75 = 1.
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

}  // namespace

float EaseValue(Ease ease, float t) {
    // The ends are exact for every curve, whatever rounding the formulas carry.
    if (t <= 0.0f) return 0.0f;
    // Progress outside 0..1 is held at the ends too, which keeps the square roots of the circ
    // curves from going negative.
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * Mathf::PI / 2.0f);
        case Ease::OutSine:
            return std::sin(t * Mathf::PI / 2.0f);
        case Ease::InOutSine:
            return -(std::cos(Mathf::PI * t) - 1.0f) / 2.0f;
        case Ease::InQuad:
            return Power(t, 2);
        case Ease::OutQuad:
            return OutPower(t, 2);
        case Ease::InOutQuad:
            return InOutPower(t, 2);
        case Ease::InCubic:
            return Power(t, 3);
        case Ease::OutCubic:
            return OutPower(t, 3);
        case Ease::InOutCubic:
            return InOutPower(t, 3);
        case Ease::InQuart:
            return Power(t, 4);
        case Ease::OutQuart:
            return OutPower(t, 4);
        case Ease::InOutQuart:
            return InOutPower(t, 4);
        case Ease::InQuint:
            return Power(t, 5);
        case Ease::OutQuint:
            return OutPower(t, 5);
        case Ease::InOutQuint:
            return InOutPower(t, 5);
        case Ease::InExpo:
            // Near t = 0 this approaches 2^-10, about 0.001, so the exact 0 comes from the early
            // return.
            return std::pow(2.0f, 10.0f * t - 10.0f);
        case Ease::OutExpo:
            return 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f
                            : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
        case Ease::InCirc:
            return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc:
            return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
        case Ease::InOutCirc:
            return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                            : (std::sqrt(1.0f - Power(-2.0f * t + 2.0f, 2)) + 1.0f) / 2.0f;
        case Ease::InBack:
            // Negative until t passes kBack / (kBack + 1), about 0.63: the curve first pulls back
            // below 0.
            return t * t * ((kBack + 1.0f) * t - kBack);
        case Ease::OutBack: {
            const float u = t - 1.0f;
            return 1.0f + u * u * ((kBack + 1.0f) * u + kBack);
        }
        case Ease::InOutBack: {
            if (t < 0.5f)
                return (4.0f * t * t * ((kBackInOut + 1.0f) * 2.0f * t - kBackInOut)) / 2.0f;
            const float u = 2.0f * t - 2.0f;
            return (u * u * ((kBackInOut + 1.0f) * u + kBackInOut) + 2.0f) / 2.0f;
        }
        case Ease::InElastic:
            // The 10.75 offset brings the sine to -1 at t = 1, so the growing swings arrive at 1.
            return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * kElastic);
        case Ease::OutElastic:
            return std::pow(2.0f, -10.0f * t) * std::sin((10.0f * t - 0.75f) * kElastic) + 1.0f;
        case Ease::InOutElastic:
            return t < 0.5f ? -(std::pow(2.0f, 20.0f * t - 10.0f) *
                                std::sin((20.0f * t - 11.125f) * kElasticInOut)) /
                                  2.0f
                            : (std::pow(2.0f, -20.0f * t + 10.0f) *
                               std::sin((20.0f * t - 11.125f) * kElasticInOut)) /
                                      2.0f +
                                  1.0f;
        case Ease::InBounce:
            return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            // Each half runs a whole bounce at half height: t = 0.25 gives (1 - OutBounce(0.5)) /
            // 2, about 0.117.
            return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f
                            : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
    }
    // Reached only for a value that is none of the enumerators, which then eases linearly.
    return t;
}

}  // namespace engine
