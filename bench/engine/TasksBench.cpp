// Cost of one frame's task phases with many tasks parked on frames, seconds and predicates.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "engine/core/Time.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/tasks/Waits.h"

namespace engine {
namespace {

// Never returns, so the task stays parked for the whole run; each wake-up adds one to the counter
// shared by all tasks.
Task EveryFrame(int64_t* steps) {
    while (true) {
        co_await NextFrame{};
        ++*steps;
    }
}

Task EverySeconds(int64_t* steps, float seconds) {
    while (true) {
        co_await WaitSeconds{seconds};
        ++*steps;
    }
}

Task EveryRealSeconds(int64_t* steps, float seconds) {
    while (true) {
        co_await WaitRealSeconds{seconds};
        ++*steps;
    }
}

Task EveryEndOfFrame(int64_t* steps) {
    while (true) {
        co_await EndOfFrame{};
        ++*steps;
    }
}

// Counts once per even frame. After a step on frame 4 it wakes on frame 5, finds the predicate
// false and counts again on frame 6.
Task UntilEven(int64_t* steps) {
    while (true) {
        co_await WaitUntil{[] { return Time::frameCount() % 2 == 0; }};
        ++*steps;
        // Leaves the current frame before testing again; the predicate would still hold within the
        // same even frame.
        co_await NextFrame{};
    }
}

enum class Mix { Frames, Seconds, All };

void RunFrames(benchmark::State& state, Mix mix) {
    TimeDriver::Reset();
    TaskScheduler tasks(&Time::taskTime);
    int64_t steps = 0;
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        // Spreads the waits from 0.05 s to 0.54 s in steps of 0.01 s, so the timed tasks do not
        // all fall due on the same frame.
        const float seconds = 0.05f + 0.01f * static_cast<float>(i % 50);
        // All cycles through the five kinds, 200 tasks each for 1000. Seconds alternates kinds 1
        // and 2, and Frames uses kind 0 alone.
        const int kind = mix == Mix::All ? i % 5 : (mix == Mix::Frames ? 0 : 1 + i % 2);
        switch (kind) {
            case 0:
                tasks.Start(1, EveryFrame(&steps));
                break;
            case 1:
                tasks.Start(1, EverySeconds(&steps, seconds));
                break;
            case 2:
                tasks.Start(1, EveryRealSeconds(&steps, seconds));
                break;
            case 3:
                tasks.Start(1, EveryEndOfFrame(&steps));
                break;
            default:
                tasks.Start(1, UntilEven(&steps));
                break;
        }
    }
    // Time advances first so that waits are judged against the new frame; end-of-frame tasks
    // resume last.
    for (auto _ : state) {
        TimeDriver::BeginFrame(1.0f / 60.0f);
        tasks.ResumeFrame();
        tasks.ResumeEndOfFrame();
    }
    benchmark::DoNotOptimize(steps);
    // Averages the shared counter over the frames run; with 1000 tasks waiting on frames it should
    // come out near 1000.
    state.counters["resumes/frame"] =
        benchmark::Counter(static_cast<double>(steps) / static_cast<double>(state.iterations()));
    // The frame clock is static state, so it is reset for whichever benchmark runs next.
    TimeDriver::Reset();
}

void BM_TasksWaitingFrames(benchmark::State& state) {
    RunFrames(state, Mix::Frames);
}
void BM_TasksWaitingSeconds(benchmark::State& state) {
    RunFrames(state, Mix::Seconds);
}
void BM_TasksMixedWaits(benchmark::State& state) {
    RunFrames(state, Mix::All);
}

BENCHMARK(BM_TasksWaitingFrames)->Arg(1000);
BENCHMARK(BM_TasksWaitingSeconds)->Arg(1000);
BENCHMARK(BM_TasksMixedWaits)->Arg(1000);

}  // namespace
}  // namespace engine
