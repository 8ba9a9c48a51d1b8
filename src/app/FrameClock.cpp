#include "app/FrameClock.h"

#include <algorithm>
#include <thread>

#include "engine/app/Application.h"

FrameClock::FrameClock(bool virtualTime) : virtual_(virtualTime) {}

float FrameClock::Tick() {
    if (virtual_) return kVirtualFrame;
    const int fps = engine::Application::targetFrameRate();
    // The first frame has no frame before it to pace against: it starts at once and counts as one
    // frame of the target rate.
    if (!ticked_) {
        ticked_ = true;
        last_ = Clock::now();
        return fps > 0 ? 1.0f / static_cast<float>(fps) : kVirtualFrame;
    }
    if (fps > 0) {
        std::this_thread::sleep_until(last_ + std::chrono::duration<double>(1.0 / fps));
    }
    const Clock::time_point now = Clock::now();
    const float delta = std::chrono::duration<float>(now - last_).count();
    last_ = now;
    // A stall (a debugger, a dragged window) counts as a tenth of a second at most.
    return std::min(delta, 0.1f);
}
