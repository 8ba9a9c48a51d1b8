// The free-trial offer: the watch bar and count of a premium soldier, the plain offer of any other
// soldier, what a finished video grants and in which order, a reward that comes again, and the
// launch of the battle by declining or after the reinforcement show.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/data/L.h"
#include "core/data/PlayerCtr.h"
#include "core/data/SoldierCtr.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIAutomation.h"
#include "game/data/player/PlayerTest.h"
#include "game/screens/HostedWindowTest.h"
#include "game/screens/LaunchRecorder.h"
#include "game/ui_framework/ProbeWindow.h"
#include "game/ui_framework/UiFrameworkTest.h"
#include "ui/framework/UIUtil.h"
#include "ui/framework/WindowManager.h"

namespace {

using engine::LogLevel;
using ui_framework_test::ProbeWindow;
using ui_framework_test::ScopedWindow;
using W = WindowName;
using screens_test::Launch;

constexpr int32_t kBasic = 1001;        // unlocked from the start
constexpr int32_t kPremiumFour = 1010;  // premium, unlocked by 4 watches
constexpr int32_t kPremiumFive = 1011;  // premium, unlocked by 5 watches
constexpr int32_t kPremiumSix = 1015;   // premium, unlocked by 6 watches
// Spacing of the mark holder plus the width of one mark, in the template.
constexpr float kMarkStep = 48.0f;
// Looked for among the logged errors; the reward tests require that it never appears.
constexpr const char* kRefusedWatch = "现在还不应使用天降神兵功能";

class FreeTrialWindowTest : public screens_test::HostedWindowTest {
protected:
    FreeTrialWindowTest() {
        NewPlayer();
        // The chapter page and the navigation bar are stand-ins: only their closing matters.
        for (W page : {W::ToBattleWindow, W::StickWindow}) {
            pages_.push_back(std::make_unique<ScopedWindow>(
                page, ProbeWindow::Factory(page, {}, std::make_shared<ProbeWindow::Log>())));
        }
        recorder.Listen();
        host.SetAnswer("IsRewardReady", true);
    }

    // The chapter page with its bar, then the offer of `id` over them.
    void Offer(int32_t id) {
        WindowManager& windows = WindowManager::Instance();
        windows.OpenWindow(W::StickWindow);
        windows.OpenWindow(W::ToBattleWindow);
        windows.OpenWindow(W::FreeTrialWindow, SoldierCtr::Instance().GetSoldierModelById(id), 1);
        Step();
        ASSERT_NE(View(W::FreeTrialWindow), nullptr);
    }
    static engine::Transform* View(W name) {
        return WindowManager::Instance().GetWindow(name)->GetRoot();
    }
    static bool Shown(W name) { return WindowManager::Instance().GetWindow(name)->IsVisible(); }
    static engine::Transform* Part(const std::string& path) {
        return View(W::FreeTrialWindow)->Find("BgPanel/" + path);
    }
    void Tap(const std::string& path) {
        ASSERT_TRUE(engine::UIAutomation::Tap(Part(path)->gameObject())) << path;
        Step();
    }
    // Taps "Btn_Get" and lets the video play to its end.
    void WatchToTheEnd() {
        Tap("Buttons/Btn_Get");
        host.Send("RewardAdEndPlay");
        Step();
    }
    int32_t SquadCount(int32_t id) {
        const auto squad = player().GetCurBattleSquadList();
        const int32_t* count = squad.find(id);
        return count ? *count : 0;
    }
    void Watched(int32_t id, int32_t times) {
        for (int32_t n = 0; n < times; ++n) player().AddPremiumSoldierWatchCount(id);
    }
    std::vector<std::string> AnalyticsNames() const {
        std::vector<std::string> names;
        for (const auto& line : Analytics()) names.push_back(line.at("event"));
        return names;
    }

    // launches is a reference to the vector inside recorder, so it has to be declared after it. It
    // stays valid as the vector grows.
    screens_test::LaunchRecorder recorder;
    const std::vector<Launch>& launches = recorder.launches;

private:
    std::vector<std::unique_ptr<ScopedWindow>> pages_;
};

TEST_F(FreeTrialWindowTest, APremiumOfferShowsTheWatchesStillMissing) {
    struct Case {
        int32_t soldier;
        int32_t watched;
        int32_t needed;
    };
    // With 2 of 5 watched the bar is 5 * 48 = 240 wide, marks 0 and 1 are lit and the text says 3.
    // With 0 of 6 it is 288 wide, no mark is lit and the text says 6.
    for (const Case& c : {Case{kPremiumFive, 2, 5}, Case{kPremiumSix, 0, 6}}) {
        SCOPED_TRACE(c.soldier);
        Watched(c.soldier, c.watched);
        Offer(c.soldier);
        engine::Transform* bar = Part("Progress");
        ASSERT_TRUE(bar->gameObject().activeSelf());
        EXPECT_FLOAT_EQ(static_cast<engine::RectTransform*>(bar)->rect().width,
                        kMarkStep * static_cast<float>(c.needed));
        engine::Transform* marks = bar->GetChild(0);
        // Goes over all children of the holder, including marks that the template may have beyond
        // the needed number; those must be off too.
        for (int32_t j = 0; j < marks->childCount(); ++j) {
            EXPECT_EQ(marks->GetChild(j)->gameObject().activeSelf(), j < c.watched) << j;
        }
        engine::Transform* remain = Part("Text_Remain");
        EXPECT_TRUE(remain->gameObject().activeSelf());
        EXPECT_EQ(remain->GetComponent<engine::Text>()->text(),
                  UIUtil::CombineText(L::G(11102), {std::to_string(c.needed - c.watched)}));
        EXPECT_EQ(Part("Text_SoldierName")->GetComponent<engine::Text>()->text(),
                  SoldierCtr::Instance().GetSoldierModelById(c.soldier)->Name());
        // Passing true destroys the view, so the second case is built from the template and not
        // from marks left by the first.
        WindowManager::Instance().CloseWindow(W::FreeTrialWindow, true);
        Step();
    }
    const auto analytics = Analytics();
    ASSERT_FALSE(analytics.empty());
    // Opening the offer is itself reported, without any tap on the video button. The last entry
    // belongs to the second case.
    EXPECT_EQ(analytics.back().at("event"), "appear_reward_video");
    EXPECT_EQ(analytics.back().at("params"),
              (nlohmann::json{{"Zhanshi_guangao", "zhanshi_shiyong"}}));
}

TEST_F(FreeTrialWindowTest, TheLastMissingWatchUnlocksTheSoldierAndMakesItTheTrial) {
    // Three of the four watches are done, so the video below is the one that unlocks.
    Watched(kPremiumFour, 3);
    const int32_t squadBefore = SquadCount(kPremiumFour);
    Offer(kPremiumFour);
    WatchToTheEnd();

    // Squad, watch count and trial mark, all taken: nothing refused on the way.
    EXPECT_EQ(SquadCount(kPremiumFour), squadBefore + 1);
    EXPECT_EQ(player().GetPremiumSoldierWatchCount(kPremiumFour), 4);
    EXPECT_TRUE(SoldierCtr::Instance().GetSoldierModelById(kPremiumFour)->UnlockStatus());
    EXPECT_EQ(player().GetCurTestPremiumSoldierId(), kPremiumFour);
    EXPECT_EQ(CountLog(LogLevel::Error, kRefusedWatch), 0);
    // The full list in order: the offer appears, the video is shown, the video is completed. An
    // event sent twice would fail as well.
    EXPECT_EQ(AnalyticsNames(),
              (std::vector<std::string>{"appear_reward_video", "show_reward_video",
                                        "complete_reward_video"}));

    // The show of the soldier is over the offer; the battle starts when it closes.
    ASSERT_TRUE(Shown(W::ReforceShowWindow));
    EXPECT_EQ(View(W::ReforceShowWindow)->Find("Title")->GetComponent<engine::Text>()->text(),
              SoldierCtr::Instance().GetSoldierModelById(kPremiumFour)->Name());
    // The offer has to stay open under the show, and no launch may happen yet: the battle waits
    // for the close button.
    EXPECT_TRUE(Shown(W::FreeTrialWindow));
    EXPECT_TRUE(launches.empty());
    ASSERT_TRUE(
        engine::UIAutomation::Tap(View(W::ReforceShowWindow)->Find("Btn_Close")->gameObject()));
    Step();
    // Exactly one launch, for the player's current chapter and level and with the replay flag off.
    EXPECT_EQ(launches,
              (std::vector<Launch>{{player().GetCurChap(), player().GetCurLvl(), false}}));
    StepSeconds(1.0f);  // the stand-in pages play a close clip
    for (W name : {W::ReforceShowWindow, W::FreeTrialWindow, W::ToBattleWindow, W::StickWindow}) {
        EXPECT_FALSE(Shown(name)) << ToString(name);
    }
}

TEST_F(FreeTrialWindowTest, AnOrdinarySoldierIsOfferedWithoutBarOrCount) {
    Offer(kBasic);
    EXPECT_FALSE(Part("Progress")->gameObject().activeSelf());
    EXPECT_FALSE(Part("Text_Remain")->gameObject().activeSelf());
    EXPECT_EQ(CountLog(LogLevel::Error), 0);

    const int32_t squadBefore = SquadCount(kBasic);
    WatchToTheEnd();
    // An ordinary soldier joins the squad and becomes the trial soldier like a premium one, but
    // its watch count stays 0.
    EXPECT_EQ(SquadCount(kBasic), squadBefore + 1);
    EXPECT_EQ(player().GetCurTestPremiumSoldierId(), kBasic);
    EXPECT_EQ(player().GetPremiumSoldierWatchCount(kBasic), 0);
    EXPECT_TRUE(Shown(W::ReforceShowWindow));
}

TEST_F(FreeTrialWindowTest, DecliningStartsTheBattleOnceWithTheSquadUnchanged) {
    const auto squadBefore = player().GetCurBattleSquadList();
    Offer(kPremiumFive);
    // Two presses before the view goes: one launch.
    const auto* giveUp = Part("Buttons/Btn_GiveUp")->GetComponent<engine::Button>();
    giveUp->onClick.Invoke();
    giveUp->onClick.Invoke();
    Step();

    // A second launch from the second press would add another tuple and break the equality.
    EXPECT_EQ(launches,
              (std::vector<Launch>{{player().GetCurChap(), player().GetCurLvl(), false}}));
    StepSeconds(1.0f);  // the stand-in pages play a close clip
    for (W name : {W::FreeTrialWindow, W::ToBattleWindow, W::StickWindow}) {
        EXPECT_FALSE(Shown(name)) << ToString(name);
    }
    // The size alone would miss a swap, so the offered soldier is looked up as well.
    EXPECT_EQ(player().GetCurBattleSquadList().size(), squadBefore.size());
    EXPECT_EQ(SquadCount(kPremiumFive), 0);
    // Declining leaves the premium choice open and adds no watch.
    EXPECT_TRUE(player().CanPremiumChooseAgain());
    EXPECT_EQ(player().GetPremiumSoldierWatchCount(kPremiumFive), 0);
    EXPECT_FALSE(Shown(W::ReforceShowWindow));
}

TEST_F(FreeTrialWindowTest, ASecondRewardGrantsNothing) {
    Offer(kPremiumFive);
    WatchToTheEnd();
    ASSERT_EQ(SquadCount(kPremiumFive), 1);
    ASSERT_EQ(player().GetPremiumSoldierWatchCount(kPremiumFive), 1);

    // Another video from the offer under the show (its button is covered on screen).
    Part("Buttons/Btn_Get")->GetComponent<engine::Button>()->onClick.Invoke();
    host.Send("RewardAdEndPlay");
    Step();
    EXPECT_EQ(host.CountCalls("PlayRewardAd"), 2);
    EXPECT_EQ(SquadCount(kPremiumFive), 1);
    EXPECT_EQ(player().GetPremiumSoldierWatchCount(kPremiumFive), 1);
    EXPECT_EQ(CountLog(LogLevel::Error, kRefusedWatch), 0);
    EXPECT_EQ(AnalyticsNames().back(), "show_reward_video");
}

}  // namespace
