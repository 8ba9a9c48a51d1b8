// The canvas UI per frame for a window of 500 widgets: a scrolling list of 100 rows, each a
// horizontal group holding a background, an icon, a label, a button and a badge, inside a
// vertical group sized by a content size fitter. Each benchmark iteration is one whole frame.
#include <benchmark/benchmark.h>

#include "BenchList.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"

namespace {

using engine::GameObject;
using engine::Vector2;

using bench_ui::AddUI;
using bench_ui::RectOf;
constexpr float kFrame = 1.0f / 60.0f;

struct Window {
    std::unique_ptr<engine::World> world = std::make_unique<engine::World>();
    engine::Text* firstLabel = nullptr;
    int clicks = 0;

    Window() {
        GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
        GameObject& canvas = GameObject::Create("Canvas", true);
        canvas.AddComponent<engine::Canvas>();
        canvas.AddComponent<engine::CanvasScaler>();

        GameObject& view = AddUI("Scroll View", canvas.transform());
        RectOf(view).SetSizeDelta({680, 1200});
        view.AddComponent<engine::Image>();
        view.AddComponent<engine::RectMask2D>();
        const bench_ui::BenchList list =
            bench_ui::BuildList(view.transform(), [this] { ++clicks; });
        firstLabel = list.firstLabel;
        auto& scroll = view.AddComponent<engine::ScrollRect>();
        scroll.SetContent(list.content);
        scroll.SetHorizontal(false);
        world->Frame(kFrame);
    }
};

void BM_SettledFrame(benchmark::State& state) {
    Window window;
    for (auto _ : state) window.world->Frame(kFrame);
    state.counters["widgets"] = bench_ui::kRows * bench_ui::kWidgetsPerRow;
}
BENCHMARK(BM_SettledFrame)->Unit(benchmark::kMicrosecond);

void BM_FrameWithOneTextChange(benchmark::State& state) {
    Window window;
    int n = 0;
    for (auto _ : state) {
        window.firstLabel->SetText("金币 " + std::to_string(n++ % 1000));
        window.world->Frame(kFrame);
    }
    state.counters["widgets"] = bench_ui::kRows * bench_ui::kWidgetsPerRow;
}
BENCHMARK(BM_FrameWithOneTextChange)->Unit(benchmark::kMicrosecond);

void BM_FrameWithATap(benchmark::State& state) {
    Window window;
    // The first row's button: the third 100 wide cell of the top row.
    const Vector2 at(290, 1192);
    for (auto _ : state) {
        engine::Input::QueuePointer({engine::PointerEvent::Type::Down, at});
        engine::Input::QueuePointer({engine::PointerEvent::Type::Up, at});
        window.world->Frame(kFrame);
    }
    state.counters["widgets"] = bench_ui::kRows * bench_ui::kWidgetsPerRow;
    // 1 when every tap reached the button.
    state.counters["clicks/frame"] =
        static_cast<double>(window.clicks) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FrameWithATap)->Unit(benchmark::kMicrosecond);

void BM_FrameWhileDragging(benchmark::State& state) {
    Window window;
    engine::Input::QueuePointer({engine::PointerEvent::Type::Down, Vector2(360, 640)});
    window.world->Frame(kFrame);
    float y = 640;
    for (auto _ : state) {
        y = y > 1000 ? 640 : y + 3;
        engine::Input::QueuePointer({engine::PointerEvent::Type::Move, Vector2(360, y)});
        window.world->Frame(kFrame);
    }
    state.counters["widgets"] = bench_ui::kRows * bench_ui::kWidgetsPerRow;
}
BENCHMARK(BM_FrameWhileDragging)->Unit(benchmark::kMicrosecond);

}  // namespace
