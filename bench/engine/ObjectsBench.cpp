// Per-frame cost of many objects, each with one component that updates every frame.
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace {

class Spinner : public engine::Component {
    QV_TYPE(Spinner)

public:
    void Update() override { angle_ += 1.0f; }

private:
    float angle_ = 0.0f;
};
QV_REGISTER_TYPE(Spinner, engine::Component);

void BM_FrameWithUpdatingObjects(benchmark::State& state) {
    // Create is handed no world, so the world is made first.
    engine::World world;
    for (int64_t i = 0; i < state.range(0); ++i) {
        engine::GameObject::Create("Unit").AddComponent<Spinner>();
    }
    // One untimed frame runs first, so that work done once for 10000 new components stays out of
    // the measurement.
    world.Frame(1.0f / 60.0f);
    for (auto _ : state) world.Frame(1.0f / 60.0f);
    // Items are component updates: 10 iterations over 10000 objects count as 100000.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithUpdatingObjects)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
