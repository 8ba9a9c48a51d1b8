// Two-parameter blends: a state that plays several motion clips at once, each weighted by how
// near its position lies to the point given by two float parameters (gradient band
// interpolation over the motions' positions, so a motion at exactly that point plays alone and
// the weights always sum to 1). The motions play in step: all at the same fraction of their
// cycle, the cycle taking the weighted average of their lengths.
#pragma once

#include <string>
#include <vector>

#include "engine/anim/AnimatedProperties.h"

namespace engine {

// One property of one object that some motion of a blend drives.
struct BlendChannel {
    std::string path;
    const AnimatedProperty* property = nullptr;
};

struct BlendMotion {
    // Into the controller's clips.
    int clip = 0;
    float x = 0.0f;
    float y = 0.0f;
    // Per curve of the clip, its channel in AnimatorBlend::channels.
    std::vector<int> channels;
};

struct AnimatorBlend {
    // The float parameters giving the blend point.
    int xParameter = -1;
    int yParameter = -1;
    std::vector<BlendMotion> motions;
    std::vector<BlendChannel> channels;

    static constexpr size_t kMaxMotions = 16;
    static constexpr size_t kMaxChannels = 64;

    // Writes one weight per motion into `weights` (as many as motions, summing to 1).
    void Weights(float x, float y, float* weights) const;
};

}  // namespace engine
