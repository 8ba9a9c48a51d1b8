// Animation clips as the animator plays them: timed states with a name, a length and a loop
// flag, the animation events they raise, and optional curves that drive simple properties of the
// animator's object or of its children (no skeletal data).
#pragma once

#include <string>
#include <vector>

#include "engine/anim/AnimatedProperties.h"
#include "engine/anim/AnimationEvent.h"

namespace engine {

// A property of one object below the animator (by slash path; empty: the animator's own object)
// driven through keys, linearly interpolated between them and held before the first and after
// the last.
struct AnimationCurve {
    std::string path;
    const AnimatedProperty* property = nullptr;
    // Per key: its time in seconds, then `property->components` values; keys in time order.
    std::vector<float> keys;

    // Writes the property's values at `time` into `out`.
    void Evaluate(float time, float* out) const;
};

struct AnimationClip {
    std::string name;
    // Seconds at speed 1.
    float length = 0.0f;
    bool loop = false;
    // In time order.
    std::vector<AnimationEvent> events;
    std::vector<AnimationCurve> curves;
};

}  // namespace engine
