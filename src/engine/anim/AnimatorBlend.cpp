#include "engine/anim/AnimatorBlend.h"

#include <algorithm>

namespace engine {

void AnimatorBlend::Weights(float x, float y, float* weights) const {
    const size_t count = motions.size();
    float sum = 0.0f;
    for (size_t i = 0; i < count; ++i) {
        const BlendMotion& a = motions[i];
        float weight = 1.0f;
        for (size_t j = 0; j < count && weight > 0.0f; ++j) {
            const BlendMotion& b = motions[j];
            const float bx = b.x - a.x;
            const float by = b.y - a.y;
            const float span = bx * bx + by * by;
            if (j == i || span <= 0.0f) continue;
            // 1 at this motion's position, 0 on the band's far side (at the other motion).
            weight = std::min(weight, 1.0f - ((x - a.x) * bx + (y - a.y) * by) / span);
        }
        weights[i] = std::max(weight, 0.0f);
        sum += weights[i];
    }
    // The nearest motion always weighs at least one half, so the sum is never 0.
    for (size_t i = 0; i < count; ++i) weights[i] /= sum;
}

}  // namespace engine
