// A framework window of 500 widgets, opened through the window manager: a list of 100 rows, each
// a horizontal group holding a background, an icon, a label, a button and a badge, inside a
// vertical group sized by a content size fitter. The window's base wires every button (click
// sound, standard close) and gives it its pop-up mask. Each iteration is one whole frame: layout
// and drawing, the manager's step, and for the tap benchmark one tap dispatched through the
// event system to a row's button.
#include <benchmark/benchmark.h>

#include "BenchList.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "core/data/GlobalConfig.h"
#include "core/services/CoroutineManager.h"
#include "core/services/SingletonRegistry.h"
#include "engine/anim/Animator.h"
#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"
#include "ui/framework/BaseWindow.h"
#include "ui/framework/Tips.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/WindowManager.h"
#include "ui/framework/WindowRegistry.h"

namespace {

using engine::RectTransform;

using bench_ui::RectOf;
constexpr float kFrame = 1.0f / 60.0f;
constexpr WindowName kName = WindowName::ShowModelWindow;

// The model viewer's view, filled with the rows when it is made, without its clips so that a
// close ends at once.
class ListWindow final : public BaseWindow {
    QV_TYPE(ListWindow)

public:
    ListWindow() {
        selfName = kName;
        selfType = WindowType::Pop;
        ABResName = GlobalConfig::windowPath.at(kName);
    }

    void Awake(const WindowArgs& args) override {
        transform->GetComponent<engine::Animator>()->SetRuntimeAnimatorController(nullptr);
        engine::Transform& panel = *transform->Find("Panel");
        RectOf(panel.gameObject()).SetSizeDelta({680, 1200});
        bench_ui::BuildList(panel, [this] { ++clicks; });
        BaseWindow::Awake(args);
    }

    int clicks = 0;
};
QV_REGISTER_TYPE(ListWindow, BaseWindow);

std::filesystem::path Resources() {
    if (const char* assets = std::getenv("QV_ASSETS")) {
        return std::filesystem::path(assets) / "resources";
    }
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "assets" /
           "resources";
}

// The game's UI root with the list window registered (not yet open).
struct Game {
    std::filesystem::path data = std::filesystem::temp_directory_path() / "quorvadel-window-bench";
    WindowRegistry::Factory previous =
        WindowRegistry::Register(kName, [] { return std::make_unique<ListWindow>(); });
    std::unique_ptr<engine::Engine> engine;

    Game() {
        setenv("QV_AUDIO", "silent", 0);
        std::filesystem::create_directories(data);
        engine::Application::SetPaths(data, data, Resources());
        SingletonRegistry::ResetAll();
        engine = std::make_unique<engine::Engine>();
        CoroutineManager::Initialize();
        UIRoot::Init();
        Tips::Init();
    }
    ~Game() {
        engine.reset();
        SingletonRegistry::ResetAll();
        WindowRegistry::Register(kName, std::move(previous));
    }
    ListWindow& Open() {
        auto& window = static_cast<ListWindow&>(*WindowManager::Instance().OpenWindow(kName));
        Frame();
        return window;
    }
    void Frame() { engine->Frame(kFrame); }
};

void BM_WindowSettledFrame(benchmark::State& state) {
    Game game;
    game.Open();
    for (auto _ : state) game.Frame();
    state.counters["widgets"] = bench_ui::kRows * bench_ui::kWidgetsPerRow;
}
BENCHMARK(BM_WindowSettledFrame)->Unit(benchmark::kMicrosecond);

void BM_WindowFrameWithATap(benchmark::State& state) {
    Game game;
    ListWindow& window = game.Open();
    // The first row's button, at its place on the screen.
    engine::Transform& button = *window.GetRoot()->Find("Panel/Content/Row0/Upgrade");
    const RectTransform& rect = static_cast<const RectTransform&>(button);
    const engine::Vector3 centre = button.TransformPoint(
        engine::Vector3(rect.rect().center().x, rect.rect().center().y, 0.0f));
    const engine::Vector2 at(centre.x, centre.y);
    for (auto _ : state) {
        engine::Input::QueuePointer({engine::PointerEvent::Type::Down, at});
        engine::Input::QueuePointer({engine::PointerEvent::Type::Up, at});
        game.Frame();
    }
    state.counters["widgets"] = bench_ui::kRows * bench_ui::kWidgetsPerRow;
    // 1 when every tap reached the button.
    state.counters["clicks/frame"] =
        static_cast<double>(window.clicks) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_WindowFrameWithATap)->Unit(benchmark::kMicrosecond);

void BM_WindowOpenAndClose(benchmark::State& state) {
    Game game;
    for (auto _ : state) {
        game.Open();
        WindowManager::Instance().CloseWindow(kName, true);
        game.Frame();
    }
    state.counters["widgets"] = bench_ui::kRows * bench_ui::kWidgetsPerRow;
}
BENCHMARK(BM_WindowOpenAndClose)->Unit(benchmark::kMicrosecond);

}  // namespace
