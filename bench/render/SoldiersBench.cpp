// Frames per second of the offscreen renderer at 720 x 1280 for a ground with a squad of
// soldiers (a capsule body and a sphere head each, with a blob shadow) seen by a battle-like
// camera, the soldiers moving every frame. Reports the draw calls per frame and the renderer
// with its thread count (llvmpipe uses LP_NUM_THREADS, or one thread per CPU when unset).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "support/BattleView.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// The material is passed by shared pointer and attached as is, so the squad's capsules all refer
// to one material and its spheres to another, however many soldiers there are.
engine::MeshRenderer& AddMesh(GameObject& object, engine::PrimitiveType type,
                              const std::shared_ptr<engine::Material>& material) {
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.primitive = type;
    renderer.SetSharedMaterial(material);
    return renderer;
}

// Position and scale are set after parenting and as local values, so they are offsets from the
// parent: a head given y = 1.2 stays 1.2 above its soldier's origin and follows when only the
// soldier is moved.
GameObject& Child(GameObject& parent, const char* name, const Vector3& position,
                  const Vector3& scale) {
    GameObject& child = GameObject::Create(name);
    child.transform().SetParent(&parent.transform(), false);
    child.transform().SetLocalPosition(position);
    child.transform().SetLocalScale(scale);
    return child;
}

void BM_SoldiersOffscreen(benchmark::State& state) {
    std::string error;
    if (!engine::Display::Open({engine::DisplayMode::Offscreen, 720, 1280}, &error)) {
        state.SkipWithError(("no offscreen display: " + error).c_str());
        return;
    }
    {
        // The inner block makes the order of teardown explicit: the materials held here and then
        // the world are destroyed at its closing brace, while the display is still open.
        engine::World world;
        bench_support::CreateBattleView({0, 14, -12});

        GameObject& ground = GameObject::Create("Ground");
        ground.transform().SetLocalScale({4, 1, 8});
        AddMesh(ground, engine::PrimitiveType::Plane,
                std::make_shared<engine::Material>(engine::ShaderKind::Lit,
                                                   engine::Color(0.45f, 0.6f, 0.35f)));

        const auto body = std::make_shared<engine::Material>(engine::ShaderKind::Lit,
                                                             engine::Color(0.2f, 0.4f, 0.9f));
        const auto head = std::make_shared<engine::Material>(engine::ShaderKind::Lit,
                                                             engine::Color(0.95f, 0.8f, 0.65f));
        const auto count = static_cast<int>(state.range(0));
        // The smallest square grid that holds the squad: 12 gives ceil(3.46) = 4 columns and 3
        // rows, 300 gives ceil(17.3) = 18 columns and 17 rows, the last with 12 soldiers.
        const int columns = static_cast<int>(std::ceil(std::sqrt(count)));
        std::vector<GameObject*> soldiers;
        for (int i = 0; i < count; ++i) {
            GameObject& soldier = GameObject::Create("Soldier");
            // The remainder picks the column and the integer quotient the row, 0.8 apart. With 4
            // columns, soldier 5 is in column 1, row 1, at x = z = (1 - 2) * 0.8 = -0.8.
            soldier.transform().SetPosition(
                {(i % columns - columns * 0.5f) * 0.8f, 0, (i / columns - columns * 0.5f) * 0.8f});
            soldier.AddComponent<engine::BlobShadow>().radius = 0.4f;
            AddMesh(Child(soldier, "Body", {0, 0.5f, 0}, {0.5f, 0.5f, 0.5f}),
                    engine::PrimitiveType::Capsule, body);
            AddMesh(Child(soldier, "Head", {0, 1.2f, 0}, {0.4f, 0.4f, 0.4f}),
                    engine::PrimitiveType::Sphere, head);
            soldiers.push_back(&soldier);
        }

        // One frame is drawn before the loop, so work done only on the first frame stays out of
        // the timing.
        world.Frame(1.0f / 60.0f);
        engine::Display::Present();
        float t = 0.0f;
        for (auto _ : state) {
            // Time advances by a fixed step, not by the clock, so the motion per frame is the same
            // on a slow or fast machine.
            t += 1.0f / 60.0f;
            for (GameObject* soldier : soldiers) {
                // The steps add up to about 0.6 * (1 - cos t), so soldiers sway within some 1.2
                // units and never walk out of view in a long run.
                soldier->transform().Translate({0, 0, 0.01f * std::sin(t)}, true);
            }
            world.Frame(1.0f / 60.0f);
            engine::Display::Present();
        }
        const engine::RenderStats& stats = engine::Renderer::Current().stats();
        // A rate counter divides the iterations by the elapsed time, which is wall time because of
        // UseRealTime below; CPU time of the main thread would miss work done on rasteriser
        // threads.
        state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                   benchmark::Counter::kIsRate);
        state.counters["draw_calls"] = stats.drawCalls;
        state.counters["instances"] = stats.instances;
        state.SetLabel(engine::Display::rendererName() + ", " + bench_support::ThreadCount());
    }
    engine::Display::Close();
}
BENCHMARK(BM_SoldiersOffscreen)
    ->Arg(12)
    ->Arg(300)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);

}  // namespace
