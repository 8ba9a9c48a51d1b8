#include "app/FirstFrameReport.h"

#include <time.h>

#include <chrono>
#include <cstdio>

#include "engine/app/Settings.h"

void FirstFrameReport::Write() {
    if (!engine::Settings::GetBool("reportFirstFrame", false)) return;
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    timespec cpu{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
    // The clock line comes last: a reader that has seen it has seen both.
    std::fprintf(stderr, "first-frame-cpu-ns %lld\nfirst-frame-ns %lld\n",
                 static_cast<long long>(cpu.tv_sec) * 1000000000LL + cpu.tv_nsec,
                 static_cast<long long>(std::chrono::nanoseconds(now).count()));
    std::fflush(stderr);
}
