// The reward pop-up and the victory banner: one card per item, the close action once and only on
// close, a second open with an action while one is shown, and the banner's close telling the
// finish zone once.
#include "ui/screens/CommonRewardWindow.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "battle/map/FinishArea.h"
#include "core/services/CallBack.h"
#include "core/services/EventCenter.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIAutomation.h"
#include "game/data/player/PlayerTest.h"
#include "game/ui_framework/UiFrameworkTest.h"
#include "ui/framework/WindowManager.h"

namespace {

using W = WindowName;

// The tests open a window, step a frame and count what is left on the scene and which callbacks
// ran. Counters live in each test and are changed through callbacks, so a test can check them both
// before and after the closing tap.
class CommonRewardWindowTest : public player_test::PlayerTest {
protected:
    CommonRewardWindowTest() {
        engine::Application::SetPaths(dataDir(), dataDir() / "StreamingAssets",
                                      ui_framework_test::TestResources());
        ui_framework_test::StartFramework();
        NewPlayer();
    }

    static engine::Transform* View(W name) {
        return WindowManager::Instance().GetWindow(name)->GetRoot();
    }
    static int Cards() {
        int cards = 0;
        for (const engine::Transform* card :
             View(W::CommonRewardWindow)->Find("RwdContent")->children()) {
            // A card marked for destruction may still be a child of the row, so it adds 0. With
            // two new cards and one old card on its way out, the result is 2 and not 3.
            cards += card->gameObject().isDestroying() ? 0 : 1;
        }
        return cards;
    }
    void TapClose() {
        ASSERT_TRUE(engine::UIAutomation::Tap(
            View(W::CommonRewardWindow)->Find("Panel/Btn_Close")->gameObject()));
        Step();
    }
    // The action keeps a reference to the counter, so the counter must live until the action can
    // no longer run. The token number separates several actions of the same test.
    Action Counting(int& count, uintptr_t token) {
        return Action(engine::CallbackToken{this, token}, [&count] { ++count; });
    }
};

TEST_F(CommonRewardWindowTest, EachItemGetsACardAndTheActionRunsOnceOnClose) {
    int closes = 0;
    // The amounts 120 and 5 differ from the expected two cards, so the check tells a card per item
    // from a card per unit.
    CommonRewardWindow::Show({ItemModel(1020, 120), ItemModel(1021, 5)}, Counting(closes, 1));
    Step();
    EXPECT_EQ(Cards(), 2);
    // Showing the window must not run the action; the count moves only after the tap.
    EXPECT_EQ(closes, 0);
    TapClose();
    EXPECT_FALSE(WindowManager::Instance().IsCertainWinOnScene(W::CommonRewardWindow));
    EXPECT_EQ(closes, 1);

    // A later list without an action, and an empty one, run nothing.
    for (const std::vector<ItemModel>& items : {std::vector<ItemModel>{}, {ItemModel(1020, 1)}}) {
        // Opening by name passes the items alone. If the window still held the action of the
        // earlier Show, one of these closes would raise the count to 2.
        WindowManager::Instance().OpenWindow(W::CommonRewardWindow, items);
        Step();
        EXPECT_EQ(Cards(), static_cast<int>(items.size()));
        TapClose();
    }
    EXPECT_EQ(closes, 1);
}

TEST_F(CommonRewardWindowTest, ASecondShowWhileOneIsUpLosesNoAction) {
    int first = 0;
    int second = 0;
    CommonRewardWindow::Show({ItemModel(1020, 10)}, Counting(first, 1));
    Step();
    CommonRewardWindow::Show({ItemModel(1020, 20), ItemModel(1021, 2)}, Counting(second, 2));
    Step();
    // The first action has run by the time the second list is shown, before any tap, while the
    // second one still waits for its own close.
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(Cards(), 2);
    TapClose();
    // The tap runs just the action of the list now shown, so the first count stays at 1.
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST_F(CommonRewardWindowTest, ATapOnTheVictoryMaskClosesItAndTellsTheFinishZoneOnce) {
    int winCloses = 0;
    // The listener is kept in a variable because the same one is needed again to remove it.
    const CallBack<> listener(engine::CallbackToken{this, 3}, [&winCloses] { ++winCloses; });
    EventCenter::AddListener(GameEventType::WIN_CLOSE, FinishArea::StaticType(), listener);
    WindowManager::Instance().OpenWindow(W::VictoryWindow);
    Step();
    engine::Transform* mask = View(W::VictoryWindow)->GetChild(0);
    // The mask is found by its position as first child, so its name is checked before the tap to
    // make sure that the tap lands on the mask.
    ASSERT_EQ(mask->gameObject().name(), "Mask-Pop(Clone)");
    ASSERT_TRUE(engine::UIAutomation::Tap(mask->gameObject()));
    Step();
    EXPECT_FALSE(WindowManager::Instance().IsCertainWinOnScene(W::VictoryWindow));
    EXPECT_EQ(winCloses, 1);
    // The listener refers to the local counter, so it is removed before that counter goes out of
    // scope.
    EventCenter::RemoveListener(GameEventType::WIN_CLOSE, FinishArea::StaticType(), listener);
}

}  // namespace
