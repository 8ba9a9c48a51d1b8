// The frame clock of the main loop: a fixed 1/60 s per frame when headless (deterministic runs),
// otherwise real time paced to the target frame rate.
#pragma once

#include <chrono>

class FrameClock {
public:
    explicit FrameClock(bool virtualTime);
    // Waits out the rest of the frame when pacing (never before the first frame), and returns the
    // frame's length in seconds.
    float Tick();

    static constexpr float kVirtualFrame = 1.0f / 60.0f;

private:
    using Clock = std::chrono::steady_clock;
    bool virtual_;
    Clock::time_point last_;
    bool ticked_ = false;
};
