// The time a task scheduler reads: the frame number and the scaled and real seconds since
// start-up. The frame loop's clock (engine::Time) provides it; tests may pass a clock of their own.
#pragma once

#include <cstdint>

namespace engine {

// One reading of the clock.
struct TaskTime {
    int64_t frame = 0;
    double scaledSeconds = 0.0;
    double realSeconds = 0.0;
};

// Reads the clock now.
using TaskClock = TaskTime (*)();

}  // namespace engine
