// The real start-up ends on the navigation bar and the chapter page; launching from the chapter
// page closes both and asks for exactly one battle. From chapter 2 on the launch first offers a
// trial soldier for a rewarded video, played here by the scripted host.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/data/PlayerCtr.h"
#include "engine/ui/Text.h"
#include "game/screens/LaunchRecorder.h"
#include "scenario/WindowScenarioTest.h"
#include "ui/framework/WindowManager.h"
#include "ui/screens/ToBattleWindow.h"

namespace {

using screens_test::Launch;

class MenuScenarioTest : public WindowScenarioTest {
protected:
    ~MenuScenarioTest() override { Quit(); }

    // Two taps on the launch button that land in the same frame.
    void DoubleTapLaunch() {
        const std::string launch = PathIn(WindowName::ToBattleWindow, "LowerPart/Btn_toBattle");
        ASSERT_FALSE(ScriptCommands::TapPath(launch));
        ASSERT_FALSE(ScriptCommands::TapPath(launch));
        Frames(30);
    }

    screens_test::LaunchRecorder recorder_;
};

TEST_F(MenuScenarioTest, NewPlayerLandsOnChapterPageAndLaunchesOnce) {
    Boot();
    Frames(2);
    ASSERT_TRUE(Visible("StickWindow"));
    ASSERT_TRUE(Visible("ToBattleWindow"));
    const engine::Transform* gold = View(WindowName::StickWindow)->Find("Top/Text-Gold");
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->gameObject().GetComponent<engine::Text>()->text(), "1800");
    auto* page = dynamic_cast<ToBattleWindow*>(
        WindowManager::Instance().GetWindow(WindowName::ToBattleWindow));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->dots().size(), 2u);

    // The perk and soldier tabs each show their page in place of the chapter page; the battle
    // tab brings the chapter page back.
    const std::string tabs = PathIn(WindowName::StickWindow, "Tabs");
    for (const auto& [tab, window] :
         {std::pair{"Btn-ToPerk", "PerkWindow"}, std::pair{"Btn-ToSoldier", "SoldierWindow"}}) {
        SCOPED_TRACE(tab);
        Tap(tabs + "/" + tab);
        Frames(30);
        EXPECT_TRUE(Visible("StickWindow"));
        EXPECT_TRUE(Visible(window));
        EXPECT_FALSE(Visible("ToBattleWindow"));
    }
    EXPECT_EQ(CountLog(engine::LogLevel::Exception), 0);
    Tap(tabs + "/Btn-ToBattle");
    Frames(30);
    ASSERT_TRUE(Visible("ToBattleWindow"));

    recorder_.Listen();
    DoubleTapLaunch();
    EXPECT_FALSE(Visible("StickWindow"));
    EXPECT_FALSE(Visible("ToBattleWindow"));
    ASSERT_EQ(recorder_.launches.size(), 1u);
    EXPECT_EQ(recorder_.launches[0], Launch(1, 0, false));
}

TEST_F(MenuScenarioTest, ChapterTwoLaunchOffersTheTrialSoldierForAVideoThenLaunches) {
    // A first run finishes chapter 1 and is saved; the second starts in chapter 2.
    Boot();
    Player().RefreshCurLvl();
    Player().RefreshCurLvl();
    ASSERT_EQ(Player().GetCurChap(), 2);
    Frames(190);  // past the next autosave
    Quit();
    Boot();
    Frames(2);
    ASSERT_EQ(Player().GetCurChap(), 2);
    ASSERT_TRUE(Visible("ToBattleWindow"));
    ASSERT_TRUE(Player().CanPremiumChooseAgain());

    recorder_.Listen();
    DoubleTapLaunch();
    ASSERT_TRUE(Visible("FreeTrialWindow"));
    EXPECT_TRUE(recorder_.launches.empty());

    // The host has a video ready; it plays it and reports its end twice.
    host().SetAnswer("IsRewardReady", true);
    host().OnCall("PlayRewardAd",
                  {{"ShowRewardEvent", ""}, {"RewardAdEndPlay", ""}, {"RewardAdEndPlay", ""}});
    const auto squadBefore = Player().GetCurBattleSquadList();
    Tap(PathIn(WindowName::FreeTrialWindow, "BgPanel/Buttons/Btn_Get"));
    Frames(5);
    EXPECT_EQ(host().CountCalls("PlayRewardAd"), 1);
    const int32_t trial = Player().GetCurTestPremiumSoldierId();
    ASSERT_NE(trial, -1) << "the video granted no trial soldier";
    const auto squad = Player().GetCurBattleSquadList();
    const auto count = [](const auto& list, int32_t id) {
        const int32_t* held = list.find(id);
        return held ? *held : 0;
    };
    EXPECT_EQ(count(squad, trial), count(squadBefore, trial) + 1);
    ASSERT_TRUE(Visible("ReforceShowWindow"));
    EXPECT_TRUE(recorder_.launches.empty()) << "the battle waits for the show to close";

    Frames(70);  // the entry's pop
    Tap(PathIn(WindowName::ReforceShowWindow, "Btn_Close"));
    Frames(30);
    EXPECT_FALSE(Visible("ReforceShowWindow"));
    EXPECT_FALSE(Visible("FreeTrialWindow"));
    EXPECT_FALSE(Visible("ToBattleWindow"));
    EXPECT_FALSE(Visible("StickWindow"));
    ASSERT_EQ(recorder_.launches.size(), 1u);
    EXPECT_EQ(recorder_.launches[0], Launch(2, 0, false));
}

}  // namespace
