// The bubble's offer pop-up: its text, amount and picture (gold as a stack of coins), each
// button running its action once and closing the pop-up, and the ad button's row laid out anew
// once its first frame is over.
#include "ui/screens/CommonPopWindow.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIAutomation.h"
#include "game/data/player/PlayerTest.h"
#include "game/ui_framework/UiFrameworkTest.h"
#include "ui/framework/WindowManager.h"

namespace {

using engine::LogLevel;
using W = WindowName;

// Each test opens the window through WindowManager, lets a frame pass, and reaches its parts by
// path from the window's root. The two counters change only through the offer's actions, so
// reading them after the taps tells which button's action ran and how often.
class CommonPopWindowTest : public player_test::PlayerTest {
protected:
    CommonPopWindowTest() {
        // The paths are set before the framework starts and the player is made, so that both work
        // with the test's own data and resources.
        engine::Application::SetPaths(dataDir(), dataDir() / "StreamingAssets",
                                      ui_framework_test::TestResources());
        ui_framework_test::StartFramework();
        NewPlayer();
    }

    // Opens the offer; its buttons count into `normal` and `ad`.
    void Offer(const std::string& imgRes, int32_t itemNum) {
        CommonPopWindow::AdStrengthenStruct offer;
        offer.contentText = "offer";
        offer.itemNum = itemNum;
        offer.imgRes = imgRes;
        // Both actions share the fixture as owner, so the numbers 1 and 2 keep their tokens apart.
        // The lambdas capture the fixture, which must outlive the window's use of them.
        offer.act1 = Action(engine::CallbackToken{this, 1}, [this] { ++normal; });
        offer.act2 = Action(engine::CallbackToken{this, 2}, [this] { ++ad; });
        WindowManager::Instance().OpenWindow(W::CommonPopWindow, CommonPopWindow::kAdStrengthenType,
                                             offer);
        Step();
    }
    static bool Shown() {
        return WindowManager::Instance().IsCertainWinOnScene(W::CommonPopWindow);
    }
    // The results of GetWindow and Find are dereferenced directly, so the window must be open and
    // the path must exist.
    static engine::Transform& Part(const std::string& path) {
        return *WindowManager::Instance().GetWindow(W::CommonPopWindow)->GetRoot()->Find(path);
    }
    static std::string TextOf(const std::string& path) {
        return Part(path).GetComponent<engine::Text>()->text();
    }
    // Two taps in one frame, as a quick double tap lands.
    void DoubleTap(const std::string& path) {
        // The button is looked up once and both taps are sent before Step, so the second reaches
        // the same object within the frame. Both taps must be accepted, which means that a count
        // of 1 comes from the action running once, not from a refused tap.
        engine::GameObject& button = Part(path).gameObject();
        ASSERT_TRUE(engine::UIAutomation::Tap(button));
        ASSERT_TRUE(engine::UIAutomation::Tap(button));
        Step();
    }

    int normal = 0;
    int ad = 0;
};

TEST_F(CommonPopWindowTest, TheOfferShowsItsTextAmountAndPicture) {
    struct Case {
        const char* imgRes;
        const char* shown;
    };
    // The gold path is the one whose sprite has another name, "goldStack". The other three show
    // the sprite named by the last part of their path.
    for (const Case c : {Case{CommonPopWindow::kGoldIconPath, "goldStack"},
                         Case{"UISprite/StickWindow/icon_diamond", "icon_diamond"},
                         Case{"UISprite/ToBattleWindow/card_random", "card_random"},
                         Case{"UISprite/ToBattleWindow/icon_chest01", "icon_chest01"}}) {
        SCOPED_TRACE(c.imgRes);
        Offer(c.imgRes, 75);
        EXPECT_EQ(TextOf("Panel/Text_Content"), "offer");
        EXPECT_EQ(TextOf("Panel/RwdBg/text_Num"), "75");
        EXPECT_EQ(Part("Panel/RwdBg/img_Rwd").GetComponent<engine::Image>()->sprite()->name,
                  c.shown);
        // Closing between cases makes each picture come from a new opening instead of a window
        // already on the scene.
        WindowManager::Instance().CloseWindow(W::CommonPopWindow, false);
        Step();
        EXPECT_FALSE(Shown());
    }
    const auto analytics = Analytics();
    // Four openings leave four records in total, and the last is compared by name and parameters.
    ASSERT_EQ(analytics.size(), 4U);
    EXPECT_EQ(analytics.back().at("event"), "appear_reward_video");
    EXPECT_EQ(analytics.back().at("params"),
              (nlohmann::json{{"Zhanshi_guangao", "zhanshi_fubiao5bei"}}));
}

TEST_F(CommonPopWindowTest, EachButtonRunsItsActionOnceAndCloses) {
    Offer(CommonPopWindow::kGoldIconPath, 10);
    DoubleTap("Panel/Btn_Normal");
    EXPECT_FALSE(Shown());
    EXPECT_EQ(normal, 1);
    EXPECT_EQ(ad, 0);

    // The counters are not reset for the second offer, so `normal` staying at 1 shows that the ad
    // button leaves the other action alone.
    Offer(CommonPopWindow::kGoldIconPath, 10);
    DoubleTap("Panel/Btn_Ad");
    EXPECT_FALSE(Shown());
    EXPECT_EQ(normal, 1);
    EXPECT_EQ(ad, 1);
}

TEST_F(CommonPopWindowTest, TheAdButtonsRowIsLaidOutAgainAtTheEndOfItsFirstFrame) {
    // The window is opened directly because Offer ends with a Step, which would already finish the
    // frame whose state is checked here. No button is tapped, so a default offer is enough.
    WindowManager::Instance().OpenWindow(W::CommonPopWindow, CommonPopWindow::kAdStrengthenType,
                                         CommonPopWindow::AdStrengthenStruct{});
    const auto* row = Part("Panel/Btn_Ad/Content").GetComponent<engine::HorizontalLayoutGroup>();
    EXPECT_FALSE(row->enabled());
    // The row is off during the opening frame and on after this step, and switching it back on is
    // what makes the layout run again.
    Step();
    EXPECT_TRUE(row->enabled());
    EXPECT_EQ(CountLog(LogLevel::Exception), 0);
}

}  // namespace
