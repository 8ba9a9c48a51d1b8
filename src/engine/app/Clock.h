// The local wall clock: the time of day the device shows, for the game's time stamps. It reads
// UTC plus the current local offset, so a change of time zone or clock moves it. Tests replace
// its source to stand at any moment.
#pragma once

#include <cstdint>
#include <functional>

namespace engine {

class Clock {
public:
    // Milliseconds from 1970-01-01 00:00 to now, both on the local clock.
    static int64_t LocalMilliseconds();
    // Replaces the clock's source; an empty source restores the system clock.
    static void SetSource(std::function<int64_t()> source);
};

}  // namespace engine
