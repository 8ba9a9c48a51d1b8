// Path queries and scans on graphs the size of the battle map's (48 x 104 cells of 0.5): one
// with scattered crates and short walls as a level has them, and a maze of long staggered walls
// that makes a search visit most of the graph.
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/nav/PathFinding.h"
#include "engine/nav/PathGraph.h"
#include "engine/physics/BoxCollider.h"

namespace {

using engine::Vector3;

enum class Layout { Scattered, Maze };

class NavMap {
    engine::World world_;

public:
    explicit NavMap(Layout layout) {
        engine::PathGraph& graph =
            engine::GameObject::Create("Map").AddComponent<engine::PathGraph>();
        graph.graphName = "Bench";
        graph.width = 48;
        graph.depth = 104;
        graph.cellSize = 0.5f;
        graph.obstacleLayers = 1 << 8;
        graph.agentRadius = 0.3f;
        graph.agentHeight = 1.5f;
        if (layout == Layout::Maze) {
            for (int row = 0; row < 5; ++row) {
                const float side = row % 2 == 0 ? -3.0f : 3.0f;
                Box({side, -16.0f + 8.0f * static_cast<float>(row)}, {18.0f, 1.0f});
            }
        } else {
            for (int i = 0; i < 16; ++i) {
                const float x = static_cast<float>(i % 4) * 5.0f - 7.5f + static_cast<float>(i % 3);
                const float z = static_cast<float>(i / 4) * 11.0f - 17.0f;
                Box({x, z}, i % 5 == 0 ? Vector3{4.0f, 0.0f, 1.0f} : Vector3{1.5f, 0.0f, 1.5f});
            }
        }
        Box({0.0f, 22.0f}, {2.0f, 2.0f});
        // The graph takes its fields at its start, in the first frame.
        world_.Frame(1.0f / 60.0f);
        engine::PathFinding::ScanAll();
    }

private:
    // A 2-unit-high box centred at (x, z) with the given extent along x and z.
    static void Box(engine::Vector2 at, const Vector3& extent) {
        engine::GameObject& box = engine::GameObject::Create("Obstacle");
        box.SetLayer(8);
        box.transform().SetPosition({at.x, 1.0f, at.y});
        box.AddComponent<engine::BoxCollider>().size = {extent.x, 2.0f, extent.y};
    }
};

void BM_ScanBattleSizedGraph(benchmark::State& state) {
    NavMap map(Layout::Scattered);
    for (auto _ : state) engine::PathFinding::ScanAll();
}
BENCHMARK(BM_ScanBattleSizedGraph)->Unit(benchmark::kMicrosecond);

// One query from `from` to `to`; the counter is the number of corners of the path.
void Query(benchmark::State& state, Layout layout, const Vector3& from, const Vector3& to) {
    NavMap map(layout);
    size_t points = 0;
    for (auto _ : state) {
        const engine::NavPath path = engine::PathFinding::FindPath("Bench", from, to);
        points = path.points.size();
        benchmark::DoNotOptimize(path.points.data());
    }
    state.counters["points"] = static_cast<double>(points);
}

void BM_FindPathAcrossALevel(benchmark::State& state) {
    Query(state, Layout::Scattered, {-10.0f, 0.0f, -24.0f}, {10.0f, 0.0f, 24.0f});
}
BENCHMARK(BM_FindPathAcrossALevel)->Unit(benchmark::kMicrosecond);

void BM_FindPathBackToANearbySlot(benchmark::State& state) {
    Query(state, Layout::Scattered, {-7.0f, 0.0f, -15.0f}, {-5.6f, 0.0f, -18.3f});
}
BENCHMARK(BM_FindPathBackToANearbySlot)->Unit(benchmark::kMicrosecond);

void BM_FindPathIntoAnObstacle(benchmark::State& state) {
    Query(state, Layout::Scattered, {-10.0f, 0.0f, 10.0f}, {0.0f, 0.0f, 22.0f});
}
BENCHMARK(BM_FindPathIntoAnObstacle)->Unit(benchmark::kMicrosecond);

void BM_FindPathThroughAMaze(benchmark::State& state) {
    Query(state, Layout::Maze, {-10.0f, 0.0f, -24.0f}, {10.0f, 0.0f, 24.0f});
}
BENCHMARK(BM_FindPathThroughAMaze)->Unit(benchmark::kMicrosecond);

}  // namespace
