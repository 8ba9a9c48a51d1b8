/*
 * Scans for the first key not earlier than the requested time and blends it with the key before
 * it.
 */
#include "engine/anim/AnimationClip.h"

namespace engine {

void AnimationCurve::Evaluate(float time, float* out) const {
    const size_t n = static_cast<size_t>(property->components);
    const size_t stride = n + 1;
    const size_t count = keys.size() / stride;
    if (count == 0) return;
    size_t next = 0;
    while (next < count && keys[next * stride] < time) ++next;
    if (next == 0 || next == count) {
        const float* key = &keys[(next == 0 ? 0 : count - 1) * stride];
        for (size_t i = 0; i < n; ++i) out[i] = key[1 + i];
        return;
    }
    const float* a = &keys[(next - 1) * stride];
    const float* b = &keys[next * stride];
    // Here a[0] < time <= b[0], so the divisor is positive: keys at 1 s and 3 s give 0.25 at 1.5
    // s.
    const float t = (time - a[0]) / (b[0] - a[0]);
    for (size_t i = 0; i < n; ++i) out[i] = a[1 + i] + (b[1 + i] - a[1 + i]) * t;
}

}  // namespace engine
