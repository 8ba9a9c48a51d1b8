// What the render benchmarks share: the view they draw through (a main camera looking down at
// 50 degrees, clearing to a sky colour, and one sun), the label naming the rasteriser threads and
// the report of the drawn frames.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"

namespace bench_support {

// The software rasteriser's thread setting, for a benchmark's label.
inline std::string ThreadCount() {
    if (const char* env = std::getenv("LP_NUM_THREADS"); env && *env) {
        return std::string("LP_NUM_THREADS=") + env;
    }
    return "LP_NUM_THREADS unset: " + std::to_string(std::thread::hardware_concurrency()) + " CPUs";
}

// A main camera at `position` looking down at 50 degrees, clearing to a sky colour, and a sun.
inline void CreateBattleView(const engine::Vector3& position) {
    engine::GameObject& cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.transform().SetPosition(position);
    cameraObject.transform().SetEulerAngles({50, 0, 0});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.clearFlags = engine::CameraClearFlags::SolidColor;
    camera.backgroundColor = {0.4f, 0.6f, 0.8f, 1.0f};
    engine::GameObject& sun = engine::GameObject::Create("Sun");
    sun.transform().SetEulerAngles({50, -30, 0});
    sun.AddComponent<engine::Light>();
}

// Frames per second over the run, and what the last frame drew, with the renderer's name.
inline void ReportDrawnFrames(benchmark::State& state) {
    const engine::RenderStats& stats = engine::Renderer::Current().stats();
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["instances"] = stats.instances;
    state.counters["vertices"] = static_cast<double>(stats.vertices);
    state.counters["triangles"] = static_cast<double>(stats.triangles);
    state.SetLabel(engine::Display::rendererName() + ", " + ThreadCount());
}

}  // namespace bench_support
