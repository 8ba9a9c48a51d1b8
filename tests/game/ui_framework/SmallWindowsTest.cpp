// The confirmation and model-viewer windows' open data, and the script commands' answers.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Text.h"
#include "game/ui_framework/UiFrameworkTest.h"
#include "ui/framework/ScriptCommands.h"
#include "ui/framework/WindowManager.h"
#include "ui/screens/ShowModelWindow.h"

namespace ui_framework_test {
namespace {

using engine::LogLevel;

class SmallWindowsTest : public UiFrameworkTest {};

TEST_F(SmallWindowsTest, OpenDataOfTheWrongTypeIsLoggedAndIgnored) {
    WindowManager& manager = WindowManager::Instance();
    // Three values match the number this window reads, so they get as far as the type check and
    // fail there. One error is logged, and the window still opens with its content text empty.
    manager.OpenWindow(WindowName::ConfirmWindow, 1, 2, 3);
    EXPECT_EQ(CountLog(LogLevel::Error, "ConfirmWindow: open data 1 is not of the type"), 1);
    engine::Transform* content = UnderRoot("Canvas/popupStation/ConfirmWin(Clone)/Panel/Content");
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->GetComponent<engine::Text>()->text(), "");
    manager.CloseWindow(WindowName::ConfirmWindow, true);

    // Another arity is the base window's: no data, nothing logged.
    StepSeconds(0.5f);
    // Drops the error from the first opening, so the count of 0 below concerns only the second.
    ClearLog();
    manager.OpenWindow(WindowName::ConfirmWindow, std::string("只有一个"));
    EXPECT_EQ(CountLog(LogLevel::Error), 0);
    EXPECT_TRUE(manager.GetWindow(WindowName::ConfirmWindow)->IsVisible());
}

TEST_F(SmallWindowsTest, TheModelViewerKeepsItsTwoValuesAsText) {
    WindowManager& manager = WindowManager::Instance();
    // The second value is passed as an int and must come back as the string "1003"; the first is
    // already text.
    manager.OpenWindow(WindowName::ShowModelWindow, "Rifle", 1003);
    // A cast to a reference throws if the registry made another class, so the test fails here and
    // not on a bad pointer.
    auto& window = dynamic_cast<ShowModelWindow&>(*manager.GetWindow(WindowName::ShowModelWindow));
    EXPECT_EQ(window.GetName(), "Rifle");
    EXPECT_EQ(window.GetModelName(), "1003");
}

TEST_F(SmallWindowsTest, ScriptCommandsAnswerWithTheirErrors) {
    using Args = ScriptCommands::Args;
    // The commands return an optional string: the text is the error, and nullopt means success.
    EXPECT_EQ(ScriptCommands::Tap(Args{}), "tap needs one object path");
    EXPECT_EQ(ScriptCommands::TapPath("Canvas/nowhere"),
              "tap: no object at Canvas/nowhere under the UI root");
    // The pool exists under the root, so this is a different answer from the missing path above.
    EXPECT_EQ(ScriptCommands::TapPath("Canvas/recyclePool"),
              "tap: Canvas/recyclePool is not on the screen");
    EXPECT_EQ(ScriptCommands::Drag(Args{"Canvas", "x", "0", "3"}),
              "drag needs numbers for DX, DY and FRAMES");
    // The same command with readable numbers succeeds, a negative distance included.
    EXPECT_EQ(ScriptCommands::Drag(Args{"Canvas/workStation", "0", "-40", "4"}), std::nullopt);
    EXPECT_EQ(ScriptCommands::ExpectWindow("NoSuchWindow"),
              "expect-window: NoSuchWindow is not a window");
    // A known name whose window is not open gets its own error, unlike the unknown name before it.
    // The same question succeeds once the window has been opened below.
    EXPECT_EQ(ScriptCommands::ExpectWindowCommand(Args{"ConfirmWindow"}),
              "expect-window: ConfirmWindow is not visible");
    WindowManager::Instance().OpenWindow(WindowName::ConfirmWindow);
    EXPECT_EQ(ScriptCommands::ExpectWindow("ConfirmWindow"), std::nullopt);
    // This path exists only while the window is open, so the tap must come after OpenWindow.
    EXPECT_EQ(ScriptCommands::Tap(Args{"Canvas/popupStation/ConfirmWin(Clone)/Panel"}),
              std::nullopt);
}

}  // namespace
}  // namespace ui_framework_test
