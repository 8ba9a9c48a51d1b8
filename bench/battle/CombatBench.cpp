// A fight in the real game: the squad against the enemies on a size-5 map, half the units on
// each side. BM_CombatStep times one fixed step of the whole simulation without drawing (units,
// movement agents, target seeking, the attack loops with their animators, physics, projectiles,
// effects and the UI's per-frame work), each frame holding exactly one fixed step.
// BM_CombatDrawn times the same fight drawn at 720 x 1280 offscreen at 60 frames a second.
// Each run plays the first 10 s of the fight; the counters tell how many units are left.
#include <benchmark/benchmark.h>

#include <string>

#include "battle/CombatArena.h"
#include "engine/app/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Display.h"
#include "support/BattleView.h"

namespace {

constexpr int kSteps = 500;

void Report(benchmark::State& state, const bench_support::CombatArena& arena) {
    state.counters["soldiers_left"] = arena.LiveSoldiers();
    state.counters["enemies_left"] = arena.LiveEnemies();
    state.counters["bullets"] = arena.Bullets();
}

void BM_CombatStep(benchmark::State& state) {
    const int units = static_cast<int>(state.range(0));
    bench_support::CombatArena arena(units / 2, units / 2);
    if (!arena.ready()) {
        state.SkipWithError("the fight could not be built");
        return;
    }
    for (auto _ : state) arena.Frame(engine::Time::fixedDeltaTime());
    Report(state, arena);
}
BENCHMARK(BM_CombatStep)
    ->Arg(50)
    ->Arg(300)
    ->Arg(1000)
    ->Iterations(kSteps)
    ->Unit(benchmark::kMicrosecond);

void BM_CombatDrawn(benchmark::State& state) {
    std::string error;
    if (!engine::Display::Open({engine::DisplayMode::Offscreen, 720, 1280}, &error)) {
        state.SkipWithError(("no offscreen display: " + error).c_str());
        return;
    }
    engine::Screen::SetResolution(720, 1280, false);
    {
        const int units = static_cast<int>(state.range(0));
        bench_support::CombatArena arena(units / 2, units / 2);
        if (!arena.ready()) {
            state.SkipWithError("the fight could not be built");
        } else {
            for (auto _ : state) {
                arena.Frame(1.0f / 60.0f);
                engine::Display::Present();
            }
            bench_support::ReportDrawnFrames(state);
            Report(state, arena);
        }
    }
    engine::Display::Close();
}
BENCHMARK(BM_CombatDrawn)
    ->Arg(50)
    ->Arg(300)
    ->Arg(1000)
    ->Iterations(kSteps)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
