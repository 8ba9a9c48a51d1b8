// The canvas UI per frame for a window of 500 widgets: a scrolling list of 100 rows, each a
// horizontal group holding a background, an icon, a label, a button and a badge, inside a
// vertical group sized by a content size fitter. Each benchmark iteration is one whole frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

constexpr int kRows = 100;
constexpr float kFrame = 1.0f / 60.0f;

RectTransform& RectOf(GameObject& object) {
    return static_cast<RectTransform&>(object.transform());
}

GameObject& AddUI(const std::string& name, GameObject& parent) {
    GameObject& object = GameObject::Create(name, true);
    object.transform().SetParent(&parent.transform(), false);
    return object;
}

struct Window {
    std::unique_ptr<engine::World> world = std::make_unique<engine::World>();
    engine::Text* firstLabel = nullptr;
    int widgets = 0;
    int clicks = 0;

    Window() {
        GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
        GameObject& canvas = GameObject::Create("Canvas", true);
        canvas.AddComponent<engine::Canvas>();
        canvas.AddComponent<engine::CanvasScaler>();

        GameObject& view = AddUI("Scroll View", canvas);
        RectOf(view).SetSizeDelta({680, 1200});
        view.AddComponent<engine::Image>();
        view.AddComponent<engine::RectMask2D>();
        GameObject& content = AddUI("Content", view);
        RectTransform& contentRect = RectOf(content);
        contentRect.SetAnchorMin({0, 1});
        contentRect.SetAnchorMax({1, 1});
        contentRect.SetPivot({0.5f, 1});
        contentRect.SetSizeDelta({0, 0});
        auto& column = content.AddComponent<engine::VerticalLayoutGroup>();
        column.SetSpacing(4);
        column.SetChildForceExpandHeight(false);
        content.AddComponent<engine::ContentSizeFitter>().SetVerticalFit(
            engine::ContentSizeFitter::FitMode::PreferredSize);
        auto& scroll = view.AddComponent<engine::ScrollRect>();
        scroll.SetContent(&contentRect);
        scroll.SetHorizontal(false);

        for (int r = 0; r < kRows; ++r) {
            GameObject& row = AddUI("Row" + std::to_string(r), content);
            row.AddComponent<engine::Image>();
            auto& h = row.AddComponent<engine::HorizontalLayoutGroup>();
            h.SetPadding({8, 8, 4, 4});
            h.SetSpacing(6);
            h.SetChildControlWidth(false);
            h.SetChildForceExpandWidth(false);
            row.AddComponent<engine::LayoutElement>().SetPreferredHeight(96);

            AddUI("Icon", row).AddComponent<engine::Image>();
            auto& label = AddUI("Label", row).AddComponent<engine::Text>();
            label.SetFontSize(24);
            label.SetText("士兵 " + std::to_string(r) + " 级");
            if (!firstLabel) firstLabel = &label;
            GameObject& button = AddUI("Upgrade", row);
            button.AddComponent<engine::Image>();
            button.AddComponent<engine::Button>().onClick.AddListener([this] { ++clicks; });
            AddUI("Badge", row).AddComponent<engine::Image>();
            widgets += 5;
        }
        world->Frame(kFrame);
    }
};

void BM_SettledFrame(benchmark::State& state) {
    Window window;
    for (auto _ : state) window.world->Frame(kFrame);
    state.counters["widgets"] = window.widgets;
}
BENCHMARK(BM_SettledFrame)->Unit(benchmark::kMicrosecond);

void BM_FrameWithOneTextChange(benchmark::State& state) {
    Window window;
    int n = 0;
    for (auto _ : state) {
        window.firstLabel->SetText("金币 " + std::to_string(n++ % 1000));
        window.world->Frame(kFrame);
    }
    state.counters["widgets"] = window.widgets;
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
    state.counters["widgets"] = window.widgets;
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
    state.counters["widgets"] = window.widgets;
}
BENCHMARK(BM_FrameWhileDragging)->Unit(benchmark::kMicrosecond);

}  // namespace
