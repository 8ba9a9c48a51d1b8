/*
 * Advances the one clock that all of Time reads. BeginFrame must come before FixedStepsDue, which
 * compares scaled time with fixed time; each due step then needs a BeginFixedStep and EndFixedStep
 * pair, as only BeginFixedStep moves fixed time on.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

void TimeDriver::BeginFrame(float unscaledDelta) {
    Time::State& s = Time::state_;
    s.unscaledDeltaTime = unscaledDelta;
    s.deltaTime = unscaledDelta * s.timeScale;
    s.unscaledTime += unscaledDelta;
    s.time += s.deltaTime;
    s.realtimeSinceStartup += unscaledDelta;
    s.frameCount += 1;
}

int TimeDriver::FixedStepsDue() {
    Time::State& s = Time::state_;
    const double behind = s.time - s.fixedTime;
    // The cast truncates, so the small tolerance keeps rounding from losing a step: 1.99995 counts
    // as 2.
    int steps = static_cast<int>(behind / Time::kFixedDeltaTime + 1e-4);
    // When 0.5 seconds behind, 25 steps are due; 8 run, and fixed time jumps to 0.16 seconds
    // before the scaled time.
    if (steps > Time::kMaxFixedStepsPerFrame) {
        // Drop the time that cannot be caught up instead of falling further behind.
        s.fixedTime = s.time - Time::kMaxFixedStepsPerFrame * Time::kFixedDeltaTime;
        steps = Time::kMaxFixedStepsPerFrame;
    }
    return std::max(steps, 0);
}

void TimeDriver::BeginFixedStep() {
    Time::State& s = Time::state_;
    s.inFixedStep = true;
    s.fixedTime += Time::kFixedDeltaTime;
}

void TimeDriver::EndFixedStep() {
    Time::state_.inFixedStep = false;
}

void TimeDriver::Reset() {
    Time::state_ = Time::State{};
}

}  // namespace engine
