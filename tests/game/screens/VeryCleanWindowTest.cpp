// The take-all shop: the buff offer's cards, title and button label, one press granting the
// three buffs once (nothing paid) or the weapon change, the squad standing while it is up, and
// the close action on every way out, also after the battle is gone.
#include "ui/screens/VeryCleanWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/flow/BattleDataManager.h"
#include "core/data/L.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIAutomation.h"
#include "game/battle/MapAreaTest.h"
#include "game/ui_framework/UiFrameworkTest.h"
#include "ui/framework/WindowManager.h"

namespace {

using W = WindowName;

// Each test drives the window through the real WindowManager and reads the result back from the
// player, the battle data and the units.
class VeryCleanWindowTest : public battle_test::MapAreaTest {
protected:
    VeryCleanWindowTest() {
        engine::Application::SetPaths(dataDir(), dataDir() / "StreamingAssets",
                                      ui_framework_test::TestResources());
        ui_framework_test::StartFramework();
        // The battle template's joystick would take the taps: the battle puts it under the
        // windows, this test has no battle start.
        objects().transform().Find("Joystick")->gameObject().SetActive(false);
        // Three blue units start from id 1003. The weapon test expects 1001 for each of them, so a
        // unit the offer missed would show up in the list.
        for (int i = 0; i < 3; ++i) {
            objects().CreateSolider(1003, nullptr, {}, BattleArray::Blue);
        }
    }

    // Type 1 is the buff offer and type 0 the weapon offer. The close action travels as window
    // data, and the step runs one frame before a test looks at the view.
    void Open(int32_t type) {
        WindowManager::Instance().OpenWindow(W::VeryCleanWindow, type, closeAction);
        Step();
    }
    // The cast to a reference throws std::bad_cast if the name is registered to another window
    // class, so a wrong registration fails loudly.
    static VeryCleanWindow& Window() {
        return dynamic_cast<VeryCleanWindow&>(
            *WindowManager::Instance().GetWindow(W::VeryCleanWindow));
    }
    static bool Shown() {
        return WindowManager::Instance().IsCertainWinOnScene(W::VeryCleanWindow);
    }
    static std::string TextOf(const char* name) {
        return WidgetLookup::Find<engine::Text>(*Window().GetRoot(), name)->text();
    }
    // ASSERT_TRUE leaves only this function, so after a failed tap the calling test still runs on
    // to its own checks.
    static void Tap(const char* name) {
        ASSERT_TRUE(engine::UIAutomation::Tap(Named(name))) << name;
    }
    static engine::GameObject& Named(const char* name) {
        return WidgetLookup::FindNamed(*Window().GetRoot(), name)->gameObject();
    }
    // One attribute id per blue unit, in the order Units gives them.
    std::vector<int32_t> Kinds() const {
        std::vector<int32_t> kinds;
        for (const IndividualAttribute* unit : Units(BattleArray::Blue)) {
            kinds.push_back(unit->AttributeId);
        }
        return kinds;
    }

    int closes = 0;
    // It counts into the fixture, so a value of 1 proves that the action ran and did not run
    // twice.
    Action closeAction{engine::CallbackToken{this, 1}, [this] { ++closes; }};
};

TEST_F(VeryCleanWindowTest, TheBuffOfferGrantsItsThreeBuffsOnceForNothing) {
    const int32_t gold = player().GetBasicInfo().gold;
    Open(1);
    ASSERT_TRUE(Shown());
    EXPECT_TRUE(data().SoldierStop) << "the squad stands while the shop is up";
    EXPECT_EQ(TextOf("Text-TitleText"), L::G(1070));
    // The label is reached by position, as the first child of the button's first child. Another
    // object put in front of it in the view would break this lookup.
    EXPECT_EQ(Named("Btn-BuyAll")
                  .transform()
                  .GetChild(0)
                  ->GetChild(0)
                  ->GetComponent<engine::Text>()
                  ->text(),
              L::G(1046) + VeryCleanWindow::kButtonPrice);
    ASSERT_EQ(Window().cards().size(), 3u);
    EXPECT_EQ(Named("SelectRwd").transform().childCount(), 3);

    // Two presses in one frame.
    Tap("Btn-BuyAll");
    // No frame runs between the taps. If both were granted, the counts below would be 2 instead of
    // 1.
    Tap("Btn-BuyAll");
    Step(30);
    const auto buffs = player().GetCurBattleBuffList();
    for (int32_t id : VeryCleanWindow::kBuffIds) {
        const int32_t* count = buffs.find(id);
        ASSERT_NE(count, nullptr) << id;
        EXPECT_EQ(*count, 1) << id;
    }
    // With each offered id found above, the size rules out any extra buff.
    EXPECT_EQ(buffs.size(), 3u);
    EXPECT_EQ(player().GetBasicInfo().gold, gold);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(data().SoldierStop);
}

TEST_F(VeryCleanWindowTest, TheWeaponOfferArmsTheWholeSquadWithoutCards) {
    Open(0);
    EXPECT_TRUE(Window().cards().empty());
    EXPECT_EQ(TextOf("Text-TitleText"), L::G(1045));
    Tap("Btn-BuyAll");
    Step(30);
    // All three units must have changed from 1003; the order does not matter since the ids are
    // equal.
    EXPECT_EQ(Kinds(), (std::vector<int32_t>{1001, 1001, 1001}));
    EXPECT_TRUE(player().GetCurBattleBuffList().empty());
    EXPECT_EQ(closes, 1);
}

TEST_F(VeryCleanWindowTest, ClosingWithoutThePressGrantsNothingAndFreesTheSquad) {
    Open(1);
    Tap("Btn_Close");
    Step(30);
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(player().GetCurBattleBuffList().empty());
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(data().SoldierStop);
}

TEST_F(VeryCleanWindowTest, AWindowClosedAfterTheBattleWentMakesNoBattleManager) {
    Open(1);
    engine::Object::Destroy(&data().gameObject());
    // The frame lets the destruction finish before the window is closed.
    Step();
    WindowManager::Instance().CloseWindow(W::VeryCleanWindow, true);
    Step(30);
    // TryGet is used so that the check itself does not bring a manager into being.
    EXPECT_EQ(BattleDataManager::TryGet(), nullptr);
    EXPECT_EQ(closes, 1);
}

}  // namespace
