/*
 * Answers with the replacement source when one is set, and otherwise with system time shifted to
 * local time.
 */
#include "engine/app/Clock.h"

#include <chrono>
#include <ctime>

namespace engine {
namespace {
std::function<int64_t()>& Source() {
    // Built on first use, so it is ready even during static initialization.
    static std::function<int64_t()> source;
    return source;
}

int64_t SystemLocalMilliseconds() {
    const auto now = std::chrono::system_clock::now();
    const int64_t utc =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // The offset is in seconds: two hours ahead of UTC adds 7,200,000 milliseconds.
    return utc + static_cast<int64_t>(local.tm_gmtoff) * 1000;
}
}  // namespace

int64_t Clock::LocalMilliseconds() {
    const auto& source = Source();
    return source ? source() : SystemLocalMilliseconds();
}

void Clock::SetSource(std::function<int64_t()> source) {
    Source() = std::move(source);
}

}  // namespace engine
