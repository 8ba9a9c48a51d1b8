/*
 * Prepares the world that each window test runs in and turns taps into frames. The fixture's
 * constructor resets the singletons, sets the application's paths, starts the framework and runs
 * one frame, so a test body begins with that first frame already done; the destructor resets the
 * singletons again. The resources path leads to a temporary folder of links, built at the first
 * call and shared by later tests. ScopedWindow swaps a window's factory in the registry and puts
 * the earlier one back at the end of its life.
 */
#include "game/ui_framework/UiFrameworkTest.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <system_error>

#include "core/services/CoroutineManager.h"
#include "core/services/SingletonRegistry.h"
#include "engine/app/Application.h"
#include "engine/ui/UIAutomation.h"
#include "ui/framework/Tips.h"
#include "ui/framework/UIRoot.h"

namespace ui_framework_test {

namespace {
// A folder of links to every entry of the game's resources folder and to the test views; made
// once per test program, so the resource caches stay warm from test to test.
class LinkedResources {
public:
    LinkedResources() {
        const char* assets = std::getenv("QV_ASSETS");
        const std::filesystem::path game =
            std::filesystem::path(assets ? assets : "assets") / "resources";
        root_ = std::filesystem::temp_directory_path() /
                ("quorvadel-ui-resources-" + std::to_string(::getpid()));
        // Process ids are reused, and a link left under the same name would make create_symlink
        // throw.
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
        for (const auto& entry : std::filesystem::directory_iterator(game)) {
            // The target is made absolute because a relative one would be resolved from the link's
            // own folder.
            std::filesystem::create_symlink(std::filesystem::absolute(entry.path()),
                                            root_ / entry.path().filename());
        }
        std::filesystem::create_directory_symlink(
            std::filesystem::path(__FILE__).parent_path() / "data" / "Test", root_ / "Test");
    }
    ~LinkedResources() {
        // With an error code remove_all does not throw from the destructor. It deletes the links
        // themselves, not the files they point to.
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    const std::filesystem::path& root() const { return root_; }

private:
    std::filesystem::path root_;
};
}  // namespace

std::filesystem::path TestResources() {
    static const LinkedResources resources;
    return resources.root();
}

void StartFramework() {
    CoroutineManager::Initialize();
    UIRoot::Init();
    Tips::Init();
}

ScopedWindow::ScopedWindow(WindowName name, WindowRegistry::Factory factory)
    : name_(name), previous_(WindowRegistry::Register(name, std::move(factory))) {}

ScopedWindow::~ScopedWindow() {
    // Two objects for the same name must end in reverse order, or the older factory is not the one
    // left registered.
    WindowRegistry::Register(name_, std::move(previous_));
}

UiFrameworkTest::UiFrameworkTest() {
    // The reset comes before the set-up; run after StartFramework it would undo the singletons
    // just initialized.
    SingletonRegistry::ResetAll();
    engine::Application::SetPaths(dataDir(), dataDir() / "StreamingAssets", TestResources());
    StartFramework();
    Step();
}

UiFrameworkTest::~UiFrameworkTest() {
    SingletonRegistry::ResetAll();
}

void UiFrameworkTest::TapAt(engine::Vector2 screenPoint) {
    // Both events are queued before the single Step, so the press and the release reach the same
    // frame.
    engine::Input::QueuePointer({engine::PointerEvent::Type::Down, screenPoint});
    engine::Input::QueuePointer({engine::PointerEvent::Type::Up, screenPoint});
    Step();
}

void UiFrameworkTest::TapOn(const engine::GameObject& object) {
    ASSERT_TRUE(engine::UIAutomation::Tap(object)) << object.name() << " is not on the screen";
    Step();
}

engine::Transform* UiFrameworkTest::UnderRoot(const std::string& path) {
    return UIRoot::transform ? UIRoot::transform->Find(path) : nullptr;
}

}  // namespace ui_framework_test
