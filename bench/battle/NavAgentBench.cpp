// The nav pass that steps path-following agents, on a graph the size of the battle map's (48 x
// 104 cells of 0.5) with scattered blocks: 300 agents chase 12 targets that circle the map, as
// the enemies of a crowded level chase the squad. One iteration is one frame's pass; the
// counters give the paths planned per frame and the slowest frame seen.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/nav/GridGraph.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavDestination.h"
#include "engine/nav/NavService.h"
#include "engine/nav/PathRequester.h"

namespace {

using engine::Vector3;

constexpr int kAgents = 300;
constexpr int kTargets = 12;
constexpr float kFrame = 1.0f / 60.0f;

class Chase {
    engine::World world_;

public:
    explicit Chase(float repathInterval) {
        graph_.Configure({"Bench", Vector3::zero, 48, 104, 0.5f});
        // Blocks of 2 to 5 by 2 cells at fixed pseudo-random places.
        uint32_t seed = 12345;
        const auto next = [&seed](int below) {
            seed = seed * 1664525u + 1013904223u;
            return static_cast<int>((seed >> 8) % static_cast<uint32_t>(below));
        };
        for (int block = 0; block < 60; ++block) {
            const int x = next(44);
            const int z = next(100);
            const int length = 2 + next(4);
            for (int dz = 0; dz < 2; ++dz) {
                for (int dx = 0; dx < length && x + dx < 48; ++dx) {
                    graph_.SetWalkable({x + dx, z + dz}, false);
                }
            }
        }
        engine::NavService::Current().Register(graph_);
        for (int i = 0; i < kTargets; ++i) {
            targets_.push_back(&engine::GameObject::Create("Target").transform());
        }
        MoveTargets();
        for (int i = 0; i < kAgents; ++i) {
            engine::GameObject& object = engine::GameObject::Create("Enemy");
            object.transform().SetPosition({-10.0f + 1.4f * static_cast<float>(i % 15), 0.0f,
                                            -24.0f + 2.4f * static_cast<float>(i / 15)});
            object.AddComponent<engine::PathRequester>().graphName = "Bench";
            engine::NavAgent& agent = object.AddComponent<engine::NavAgent>();
            agent.maxSpeed = 3.0f;
            agent.repathInterval = repathInterval;
            object.AddComponent<engine::NavDestination>().SetTarget(
                targets_[static_cast<size_t>(i % kTargets)]);
            agents_.push_back(&agent);
        }
        // Two seconds of frames: every agent has planned, and re-plans at its own pace.
        for (int frame = 0; frame < 120; ++frame) Frame();
    }

    ~Chase() { engine::NavService::Current().Unregister(graph_); }

    // The targets circle the map, each on its own ring.
    void MoveTargets() {
        ++frames_;
        for (size_t i = 0; i < targets_.size(); ++i) {
            const float angle = 0.01f * static_cast<float>(frames_) + static_cast<float>(i);
            const float ring = 4.0f + static_cast<float>(i % 4) * 1.5f;
            targets_[i]->SetPosition(
                {ring * std::cos(angle), 0.0f, 4.0f * ring * std::sin(angle) * 0.5f});
        }
    }

    // A frame's time passes; the targets move.
    void BeginFrame() {
        MoveTargets();
        engine::TimeDriver::BeginFrame(kFrame);
    }

    static void Pass() { engine::NavService::Current().StepAgents(engine::Time::deltaTime()); }

    void Frame() {
        BeginFrame();
        Pass();
    }

    int requests() const {
        int total = 0;
        for (const engine::NavAgent* agent : agents_) {
            total += agent->GetComponent<engine::PathRequester>()->requestCount();
        }
        return total;
    }

private:
    engine::GridGraph graph_;
    std::vector<engine::Transform*> targets_;
    std::vector<engine::NavAgent*> agents_;
    int frames_ = 0;
};

void RunPasses(benchmark::State& state, float repathInterval) {
    Chase chase(repathInterval);
    const int before = chase.requests();
    double slowest = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        chase.BeginFrame();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        Chase::Pass();
        const std::chrono::duration<double, std::micro> took =
            std::chrono::steady_clock::now() - start;
        slowest = std::max(slowest, took.count());
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["plansPerFrame"] = static_cast<double>(chase.requests() - before) / frames;
    state.counters["slowestFrameUs"] = slowest;
}

// Enemies as the game sets them up: re-planning every half second.
void BM_NavPass300AgentsRepathHalfASecond(benchmark::State& state) {
    RunPasses(state, 0.5f);
}
BENCHMARK(BM_NavPass300AgentsRepathHalfASecond)->Unit(benchmark::kMicrosecond);

// The worst case: every agent plans in every pass (as on the frame a whole crowd wakes).
void BM_NavPass300AgentsPlanningEveryPass(benchmark::State& state) {
    RunPasses(state, 0.0f);
}
BENCHMARK(BM_NavPass300AgentsPlanningEveryPass)->Unit(benchmark::kMicrosecond);

}  // namespace
