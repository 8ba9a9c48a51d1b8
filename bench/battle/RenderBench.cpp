// Frames per second of a battle at 720 x 1280 on the offscreen renderer: the ground, a few
// obstacles and 300 units of mixed kinds (the real unit templates, animators and blob shadows)
// walking under the battle camera, which looks down at 50 degrees from 12 units: all of them in
// its view, or spread over the map as a level spreads them. A second run
// steps the same scene without a display, to tell the CPU's share (animation, transforms,
// physics) from the drawing. Reports draw calls, drawn instances and vertices, and the renderer.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Engine.h"
#include "support/BattleView.h"

namespace {

using engine::GameObject;
using engine::Vector3;

constexpr float kFrame = 1.0f / 60.0f;
// Kinds in the mix: the squad's and the common enemies (a boss at most once per battle).
constexpr std::array<int, 22> kKinds = {1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007,
                                        1008, 1009, 1010, 1011, 1013, 1014, 1015, 1101,
                                        1201, 2001, 2002, 2003, 2004, 2005};

std::shared_ptr<engine::Material> Lit(float r, float g, float b) {
    return std::make_shared<engine::Material>(engine::ShaderKind::Lit, engine::Color(r, g, b));
}

void Mesh(const char* name, engine::PrimitiveType type, const Vector3& at, const Vector3& scale,
          const std::shared_ptr<engine::Material>& material) {
    GameObject& object = GameObject::Create(name);
    object.transform().SetPosition(at);
    object.transform().SetLocalScale(scale);
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.primitive = type;
    renderer.SetSharedMaterial(material);
}

// The battle: built in the current world.
class Battle {
public:
    // `crowd`: every unit inside the camera's view; else spread over the whole 24 x 52 map.
    Battle(int units, bool crowd) : crowd_(crowd) {
        const std::filesystem::path assets =
            std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "assets";
        engine::Application::SetPaths(assets / "data", assets / "StreamingAssets",
                                      assets / "resources");
        bench_support::CreateBattleView({0, 12.0f * 0.766f, -12.0f * 0.643f});

        Mesh("Ground", engine::PrimitiveType::Plane, {0, 0, 0}, {2.4f, 1, 5.2f},
             Lit(0.5f, 0.65f, 0.4f));
        const auto crate = Lit(0.6f, 0.45f, 0.3f);
        const auto wall = Lit(0.55f, 0.55f, 0.6f);
        for (int i = 0; i < 12; ++i) {
            const float x = static_cast<float>(i % 4) * 5.0f - 7.5f;
            const float z = static_cast<float>(i / 4) * 8.0f - 8.0f;
            Mesh("Crate", engine::PrimitiveType::Cube, {x, 0.5f, z}, {1, 1, 1}, crate);
            Mesh("Wall", engine::PrimitiveType::Cube, {x + 2.0f, 0.6f, z + 3.0f}, {3, 1.2f, 0.5f},
                 wall);
        }

        // Units walking forward at mixed paces.
        const int columns = crowd ? 15 : 20;
        const float across = crowd ? 0.95f : 1.15f;
        const float along = crowd ? 1.1f : 3.4f;
        for (int i = 0; i < units; ++i) {
            const int kind = kKinds[static_cast<size_t>(i) % kKinds.size()];
            const std::string name = "Soldier" + std::to_string(kind);
            GameObject* unit = engine::Resources::Instantiate("Soldier/" + name + "/" + name);
            if (!unit) continue;
            const float x = (static_cast<float>(i % columns) - columns * 0.5f) * across;
            const float z = static_cast<float>(i / columns) * along - (crowd ? 9.0f : 25.0f);
            unit->transform().SetPosition({x, 0, z});
            auto* animator = unit->transform()
                                 .Find("MainRoot/MeshRoot")
                                 ->gameObject()
                                 .GetComponent<engine::Animator>();
            const float pace = 0.5f + 0.5f * static_cast<float>(i % 3) * 0.5f;
            animator->SetFloat("MoveVertical", pace);
            if (i % 4 == 0) animator->SetBool("Shoot", true);
            units_.push_back({&unit->transform(), pace});
        }
    }

    // Moves every unit forward, wrapping at the far edge.
    void Walk() {
        for (Unit& u : units_) {
            Vector3 p = u.transform->position();
            p.z += u.pace * 2.0f * kFrame;
            if (p.z > (crowd_ ? 12.0f : 26.0f)) p.z -= crowd_ ? 21.0f : 52.0f;
            u.transform->SetPosition(p);
        }
    }

private:
    struct Unit {
        engine::Transform* transform;
        float pace;
    };
    bool crowd_;
    std::vector<Unit> units_;
};

void BM_BattleOffscreen(benchmark::State& state) {
    std::string error;
    if (!engine::Display::Open({engine::DisplayMode::Offscreen, 720, 1280}, &error)) {
        state.SkipWithError(("no offscreen display: " + error).c_str());
        return;
    }
    engine::Screen::SetResolution(720, 1280, false);
    {
        engine::Engine engine;
        Battle battle(static_cast<int>(state.range(0)), state.range(1) != 0);
        for (int i = 0; i < 3; ++i) {
            engine.Frame(kFrame);
            engine::Display::Present();
        }
        for (auto _ : state) {
            battle.Walk();
            engine.Frame(kFrame);
            engine::Display::Present();
        }
        bench_support::ReportDrawnFrames(state);
    }
    engine::Display::Close();
}
// Arguments: units, all in view (1) or spread over the map (0).
BENCHMARK(BM_BattleOffscreen)
    ->Args({300, 1})
    ->Args({300, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3.0);

void BM_BattleWithoutDisplay(benchmark::State& state) {
    engine::Engine engine;
    Battle battle(static_cast<int>(state.range(0)), true);
    for (auto _ : state) {
        battle.Walk();
        engine.Frame(kFrame);
    }
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BattleWithoutDisplay)->Arg(300)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
