// Fixture of the window-framework tests: a fresh world and game state with the task runner, the
// UI root and the tips set up as start-up does. The resources are the game's, plus the test
// views under "Test/" (tests/game/ui_framework/data/Test). Probe windows stand in for the game's
// windows under chosen names while a test runs.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/math/Vector2.h"
#include "support/EngineTest.h"
#include "ui/framework/WindowName.h"
#include "ui/framework/WindowRegistry.h"

namespace ui_framework_test {

// The game's resources folder with the test views beside them.
std::filesystem::path TestResources();

// Sets up the window framework in the current world, as start-up does.
void StartFramework();

// Registers a factory for a window name for the life of the object, restoring the one before.
class ScopedWindow {
public:
    ScopedWindow(WindowName name, WindowRegistry::Factory factory);
    ~ScopedWindow();
    ScopedWindow(const ScopedWindow&) = delete;
    ScopedWindow& operator=(const ScopedWindow&) = delete;

private:
    WindowName name_;
    WindowRegistry::Factory previous_;
};

class UiFrameworkTest : public testing_support::EngineTest {
protected:
    UiFrameworkTest();
    ~UiFrameworkTest() override;

    // A press and a release at a screen point, then one frame.
    void TapAt(engine::Vector2 screenPoint);
    // A player's tap on the object (through the event system), then one frame.
    void TapOn(const engine::GameObject& object);
    // An object by slash path under the UI root, or null.
    static engine::Transform* UnderRoot(const std::string& path);
};

}  // namespace ui_framework_test
