// The confirmation pop-up, opened through Tips and answered by taps on its buttons.
#include <optional>
#include <string>

#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "scenario/WindowScenarioTest.h"
#include "ui/framework/Tips.h"
#include "ui/framework/UIRoot.h"

namespace {

constexpr const char* kView = "Canvas/popupStation/ConfirmWin(Clone)";

class ConfirmScenarioTest : public WindowScenarioTest {
protected:
    void Ask(bool confirmOnly) {
        Tips::Instance().ShowSecondaryWin(
            "确定要离开吗？", Action(engine::CallbackToken{this, 0}, [this] { ++confirmed; }),
            confirmOnly);
        Frames(30);  // the open clip
    }
    static engine::GameObject* Part(const std::string& path) {
        engine::Transform* found = UIRoot::transform->Find(std::string(kView) + "/" + path);
        return found ? &found->gameObject() : nullptr;
    }

    int confirmed = 0;
};

TEST_F(ConfirmScenarioTest, CancelClosesAndConfirmClosesThenActs) {
    Boot();
    Ask(false);
    ASSERT_TRUE(Visible("ConfirmWindow"));
    EXPECT_EQ(Part("Panel/Content")->GetComponent<engine::Text>()->text(), "确定要离开吗？");
    EXPECT_TRUE(Part("Panel/Buttons/Button-Cancel")->activeInHierarchy());

    Tap(std::string(kView) + "/Panel/Buttons/Button-Cancel");
    Frames(30);  // the close clip
    EXPECT_FALSE(Visible("ConfirmWindow"));
    EXPECT_EQ(Part("Panel"), nullptr);
    EXPECT_EQ(confirmed, 0);

    // Confirm-only: no cancel button; confirming closes the window and runs the action once.
    Ask(true);
    ASSERT_TRUE(Visible("ConfirmWindow"));
    EXPECT_FALSE(Part("Panel/Buttons/Button-Cancel")->activeSelf());
    Tap(std::string(kView) + "/Panel/Buttons/Button-Confirm");
    EXPECT_EQ(confirmed, 1);
    Frames(30);
    EXPECT_FALSE(Visible("ConfirmWindow"));
    EXPECT_EQ(confirmed, 1);

    // A tap on the mask, outside the pop-up's panel, closes it too.
    Ask(false);
    engine::Input::QueuePointer({engine::PointerEvent::Type::Down, {10.0f, 10.0f}});
    engine::Input::QueuePointer({engine::PointerEvent::Type::Up, {10.0f, 10.0f}});
    Frames(31);
    EXPECT_FALSE(Visible("ConfirmWindow"));
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(CountLog(engine::LogLevel::Exception), 0);
}

}  // namespace
