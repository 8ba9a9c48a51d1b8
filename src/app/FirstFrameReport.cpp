#include "app/FirstFrameReport.h"

#include <chrono>
#include <cstdio>

#include "engine/app/Settings.h"

void FirstFrameReport::Write() {
    if (!engine::Settings::GetBool("reportFirstFrame", false)) return;
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::fprintf(stderr, "first-frame-ns %lld\n",
                 static_cast<long long>(std::chrono::nanoseconds(now).count()));
    std::fflush(stderr);
}
