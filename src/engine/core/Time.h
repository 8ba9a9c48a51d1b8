// Frame time as game code sees it: scaled and unscaled frame deltas, the time scale, the fixed
// step, real time since start-up and the frame count. The frame loop advances it.
#pragma once

#include <cstdint>

#include "engine/tasks/TaskClock.h"

namespace engine {

struct TimeState {
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    double time = 0.0;
    double unscaledTime = 0.0;
    float timeScale = 1.0f;
    double realtimeSinceStartup = 0.0;
    int64_t frameCount = 0;
    bool inFixedStep = false;
    double fixedTime = 0.0;
};

class Time {
public:
    static float deltaTime() { return state_.inFixedStep ? kFixedDeltaTime : state_.deltaTime; }
    static float unscaledDeltaTime() { return state_.unscaledDeltaTime; }
    static float time() { return static_cast<float>(state_.time); }
    static float unscaledTime() { return static_cast<float>(state_.unscaledTime); }
    // Scaled time in double precision, for timers that must not drift over long runs.
    static double timeAsDouble() { return state_.time; }
    static float fixedDeltaTime() { return kFixedDeltaTime; }
    static float timeScale() { return state_.timeScale; }
    static void setTimeScale(float scale) { state_.timeScale = scale < 0.0f ? 0.0f : scale; }
    static double realtimeSinceStartup() { return state_.realtimeSinceStartup; }
    static int64_t frameCount() { return state_.frameCount; }
    // True while fixed steps run, so deltaTime reads the fixed step as in the classic engine.
    static bool inFixedTimeStep() { return state_.inFixedStep; }
    // The frame count and the scaled and real time, as the world's task scheduler reads them.
    static TaskTime taskTime() {
        return {state_.frameCount, state_.time, state_.realtimeSinceStartup};
    }

    static constexpr float kFixedDeltaTime = 0.02f;
    // Fixed steps run per frame at most, so a long frame cannot snowball.
    static constexpr int kMaxFixedStepsPerFrame = 8;

private:
    friend class TimeDriver;
    using State = TimeState;
    static inline State state_{};
};

}  // namespace engine

namespace engine {

// Advances Time. Only the frame loop (and tests that drive time by hand) use it.
class TimeDriver {
public:
    // Starts a frame that lasted `unscaledDelta` real seconds.
    static void BeginFrame(float unscaledDelta);
    // Returns how many fixed steps the scaled time of this frame allows (capped).
    static int FixedStepsDue();
    static void BeginFixedStep();
    static void EndFixedStep();
    // Back to the state at start-up (time scale 1, frame 0).
    static void Reset();
};

}  // namespace engine
