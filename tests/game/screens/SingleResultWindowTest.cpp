// The level result: the multiplier zones and the pointer's three swings, the plain gold, the
// rewarded video granted, failed, not ready and duplicated (each view grants once), the sure
// top multiplier of the sixth video, and the way out through the reward window.
#include "ui/screens/SingleResultWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battle/flow/BattleSceneControl.h"
#include "core/data/L.h"
#include "core/services/CallBack.h"
#include "core/services/EventCenter.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIAutomation.h"
#include "game/data/player/PlayerTest.h"
#include "game/screens/HostedWindowTest.h"
#include "game/ui_framework/UiFrameworkTest.h"
#include "ui/framework/WindowManager.h"

namespace {

using W = WindowName;

// The player stands in chapter 2, whose row has index 1 in the chapter table, the one BaseGold
// reads. The fixture also listens for the battle's teardown, so tests can tell when the scene is
// left and with which flag.
class SingleResultWindowTest : public screens_test::HostedWindowTest {
protected:
    SingleResultWindowTest() {
        NewPlayer();
        player_test::SavedField<int32_t>(player(), "curChap") = 2;
        EventCenter::AddListener(GameEventType::BATTLE_SCENCE_DESTORY,
                                 BattleSceneControl::StaticType(), teardownListener);
    }
    ~SingleResultWindowTest() override {
        // The listener captures this fixture, so it must be taken out before the fixture is
        // destroyed. A later event would otherwise call into a dead object.
        EventCenter::RemoveListener(GameEventType::BATTLE_SCENCE_DESTORY,
                                    BattleSceneControl::StaticType(), teardownListener);
    }

    int32_t Gold() { return player_test::SavedField<int32_t>(player(), "gold"); }
    int32_t BaseGold(int32_t n) {
        // The gold is floored before a multiplier is applied. If the factor were 1.5, n = 7 would
        // give 10, and a multiplier of 8 would pay 80, not the 84 of an unrounded product.
        return static_cast<int32_t>(std::floor(config().Table_Chapter[1]->goldFac * n));
    }
    void Open(int32_t n, int32_t watchCount = 0) {
        // The count is written before the window opens, since it decides both the pointer's
        // behaviour and the text shown.
        player_test::SavedField<int32_t>(player(), "watchSingleResultAdCount") = watchCount;
        WindowManager::Instance().OpenWindow(W::SingleResultWindow, n);
        Step();
    }
    static engine::Transform* View() {
        return WindowManager::Instance().GetWindow(W::SingleResultWindow)->GetRoot();
    }
    static bool Shown(W name) { return WindowManager::Instance().IsCertainWinOnScene(name); }
    static std::string TextOf(const char* name) {
        return engine::GameObject::Find(name)->GetComponent<engine::Text>()->text();
    }
    static float PointerX() {
        return View()->Find(SingleResultWindow::kPointerPath)->localPosition().x;
    }
    void Tap(const char* button) {
        engine::Transform* found = View()->Find(std::string("MainPanel/Buttons/") + button);
        ASSERT_TRUE(engine::UIAutomation::Tap(found->gameObject())) << button;
        Step();
    }
    // The farthest the pointer gets from the middle over one swing, and the multipliers shown.
    float Swing(std::set<std::string>& shown) {
        float widest = 0.0f;
        // The frames must be enough for the pointer to reach an end of its range. With too few,
        // the width would come out too small and match neither swing.
        for (int frame = 0; frame < 90; ++frame) {
            Step();
            widest = std::max(widest, std::abs(PointerX()));
            // The text is read on every frame, and the set keeps one copy of each amount the
            // pointer passed over.
            shown.insert(TextOf("Text-GoldAd"));
        }
        return widest;
    }
    void CloseReward() {
        WindowManager::Instance().CloseWindow(W::CommonRewardWindow, false);
        Step();
    }

    std::vector<bool> teardowns;
    // Each event adds its flag, so a test can compare the whole vector and catch a missing,
    // repeated or wrong teardown at once.
    CallBack<bool> teardownListener{engine::CallbackToken{this, 1},
                                    [this](bool destroy) { teardowns.push_back(destroy); }};
};

// The last argument, 7, is the value returned off the bar, chosen to differ from the real
// multipliers. The ends still belong to the bar: 300 gives 3 and 300.01 gives 7. Towards the
// middle an edge goes to the better zone, so 32 gives 25 and 32.01 gives 8.
TEST(SingleResultZones, EachBoundaryBelongsToTheHigherMultiplier) {
    const struct {
        float x;
        int32_t fac;
    } cases[] = {{-300.0f, 3}, {-219.01f, 3}, {-219.0f, 5}, {-117.01f, 5}, {-117.0f, 8},
                 {-32.01f, 8}, {-32.0f, 25},  {0.0f, 25},   {32.0f, 25},   {32.01f, 8},
                 {117.0f, 8},  {117.01f, 5},  {219.0f, 5},  {219.01f, 3},  {300.0f, 3},
                 {300.01f, 7}, {-301.0f, 7}};
    for (const auto& c : cases) {
        EXPECT_EQ(SingleResultWindow::FacAt(c.x, 7), c.fac) << c.x;
    }
}

TEST_F(SingleResultWindowTest, ThePointerSwingsAcrossTheWholeBarOrTheMiddleOnly) {
    // Way 0 swings over -300..300, way 1 over -117..117 (only 8 and 25 show); both get drawn.
    std::set<float> widths;
    // The way is chosen at random on opening, so the window is reopened until both widths have
    // been seen, at most 12 times.
    for (int opening = 0; opening < 12 && widths.size() < 2; ++opening) {
        Open(30);
        std::set<std::string> shown;
        // Rounding removes small float differences, so the widths can be compared exactly and kept
        // in a set.
        const float widest = std::round(Swing(shown));
        widths.insert(widest);
        // The edge at 117 still belongs to multiplier 8, so the narrow swing never reaches 5 or 3.
        if (widest == 117.0f) {
            EXPECT_EQ(shown, (std::set<std::string>{std::to_string(BaseGold(30) * 8),
                                                    std::to_string(BaseGold(30) * 25)}));
        }
        WindowManager::Instance().CloseWindow(W::SingleResultWindow, true);
        Step();
    }
    EXPECT_EQ(widths, (std::set<float>{117.0f, 300.0f}));
}

TEST_F(SingleResultWindowTest, TheSixthVideoStandsInTheTopZoneAndPaysItForSure) {
    // Five videos already watched make the next one the sixth. The pointer then stays at x = 0,
    // inside the zone of 25, and the width of the swing is 0.
    Open(30, 5);
    std::set<std::string> shown;
    EXPECT_EQ(Swing(shown), 0.0f);
    EXPECT_EQ(shown, std::set<std::string>{std::to_string(BaseGold(30) * 25)});
    EXPECT_EQ(TextOf("desc25"), L::G(1049));
    const engine::Transform* marks = View()->Find(SingleResultWindow::kProgressMarksPath);
    for (int i = 0; i < marks->childCount(); ++i) {
        // One mark is lit for each video watched: marks 0 to 4 are on and any later one is off.
        EXPECT_EQ(marks->GetChild(i)->gameObject().activeSelf(), i < 5) << i;
    }

    const int32_t gold = Gold();
    // The answer must be in place before the tap, because the tap is what asks whether a video is
    // ready.
    host.SetAnswer("IsRewardReady", true);
    Tap("Btn_Ad");
    host.Send("RewardAdEndPlay");
    Step();
    EXPECT_EQ(Gold(), gold + BaseGold(30) * 25);
    // The sixth video brings the count back to 0 instead of 6, so the next round of videos starts
    // afresh.
    EXPECT_EQ(player().GetCurSingleResultWatchAdCount(), 0);
}

TEST_F(SingleResultWindowTest, ThePlainButtonPaysTheLevelGoldOnceAndTheRewardWindowLeaves) {
    // With n = 0 the level pays nothing, yet it must still count as finished: the level goes up
    // and the reward window opens just as for 7.
    for (const int32_t n : {7, 0}) {
        SCOPED_TRACE(n);
        // The listener lives through both passes, so the events of the first must be cleared
        // before the second.
        teardowns.clear();
        const int32_t gold = Gold();
        const int32_t battleGold = player().GetCurBattleGold();
        const int32_t level = player().GetCurLvl();
        Open(n, 2);
        EXPECT_EQ(TextOf("Text-Gold"), std::to_string(BaseGold(n)));
        EXPECT_EQ(TextOf("desc25"), L::G(1048));
        Tap("Btn_Normal");
        // The tap of a second finger before the close takes effect.
        auto& window = *WindowManager::Instance().GetWindow(W::SingleResultWindow);
        EXPECT_FALSE(window.IsVisible());
        EXPECT_EQ(Gold(), gold + BaseGold(n));
        EXPECT_EQ(player().GetCurBattleGold(), battleGold + BaseGold(n));
        EXPECT_EQ(player().GetCurLvl(), level + 1);
        // The window was opened with 2 videos watched, and the plain button must not count as
        // another.
        EXPECT_EQ(player().GetCurSingleResultWatchAdCount(), 2);
        ASSERT_TRUE(Shown(W::CommonRewardWindow));
        // Paying does not leave the battle. The teardown comes only when the reward window closes,
        // and then once, with false.
        EXPECT_TRUE(teardowns.empty());
        CloseReward();
        EXPECT_EQ(teardowns, std::vector<bool>{false});
    }
}

TEST_F(SingleResultWindowTest, TheVideoGrantsOnlyWhenItEndsAndOnlyOnce) {
    enum class End { Granted, Failed, NotReady, Duplicated };
    const struct {
        const char* name;
        End end;
    } cases[] = {{"granted", End::Granted},
                 {"failed", End::Failed},
                 {"not ready", End::NotReady},
                 {"duplicated", End::Duplicated}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        teardowns.clear();
        const int32_t gold = Gold();
        const int32_t level = player().GetCurLvl();
        Open(30, 1);
        // Only the not ready case refuses the video. The others start it and differ in the
        // messages the host sends afterwards.
        host.SetAnswer("IsRewardReady", c.end != End::NotReady);
        Tap("Btn_Ad");
        // The pointer is stopped while the video is asked for, whatever follows.
        const float stopped = PointerX();
        // The stopping place depends on the swing, so the expected multiplier is worked out from
        // where the pointer stands: at x = 50 it is 8, and the video must pay 8 times the level's
        // gold.
        const int32_t fac = SingleResultWindow::FacAt(stopped, 0);
        if (c.end == End::Failed) host.Send("RewardAdFailed");
        if (c.end == End::Granted || c.end == End::Duplicated) host.Send("RewardAdEndPlay");
        // The second message arrives before any frame has run, so the window must refuse it by its
        // own state and not because it has already closed.
        if (c.end == End::Duplicated) host.Send("RewardAdEndPlay");
        // Several frames pass so that a pointer still in motion would be noticed in the comparison
        // with its stopped position.
        Step(3);

        const bool grants = c.end == End::Granted || c.end == End::Duplicated;
        if (grants) {
            EXPECT_EQ(Gold(), gold + BaseGold(30) * fac);
            EXPECT_EQ(player().GetCurLvl(), level + 1);
            EXPECT_EQ(player().GetCurSingleResultWatchAdCount(), 2);
            ASSERT_TRUE(Shown(W::CommonRewardWindow));
        } else {
            // The window stays with both buttons; the plain gold is the level's, not multiplied.
            EXPECT_EQ(PointerX(), stopped);
            EXPECT_EQ(Gold(), gold);
            EXPECT_EQ(player().GetCurSingleResultWatchAdCount(), 1);
            ASSERT_TRUE(Shown(W::SingleResultWindow));
            // A video that gave nothing must leave the plain button usable, so the player can
            // still take the gold and finish the level.
            Tap("Btn_Normal");
            EXPECT_EQ(Gold(), gold + BaseGold(30));
            EXPECT_EQ(player().GetCurLvl(), level + 1);
        }
        CloseReward();
        // One more end message comes after the windows are done with. It must neither raise the
        // level again nor cause a second teardown, whichever way the case went.
        host.Send("RewardAdEndPlay");
        Step();
        EXPECT_EQ(teardowns, std::vector<bool>{false});
        EXPECT_EQ(player().GetCurLvl(), level + 1);
    }
}

}  // namespace
