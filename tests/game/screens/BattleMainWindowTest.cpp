// The battle HUD on real battles: the level label, the enemy bar (with no enemies planned and
// with more alive than planned), the gold label, the shop stop, the tutorial hand, the banner of
// the hardest levels and its timer, the settings button with and without the settings window,
// and the trial card: where it shows, its video watched to the end (granted once however often
// the end is reported) and its videos that fail, turn out not ready or close early.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "battle/flow/BattleDataManager.h"
#include "battle/flow/BattleObjectManager.h"
#include "battle/units/IndividualAttribute.h"
#include "core/data/L.h"
#include "core/data/PlayerModel.h"
#include "core/services/NamedBroadcast.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIAutomation.h"
#include "game/battle/BattleTest.h"
#include "game/ui_framework/ProbeWindow.h"
#include "game/ui_framework/UiFrameworkTest.h"
#include "platform/PlatformHelper.h"
#include "ui/framework/Tips.h"
#include "ui/framework/UIUtil.h"
#include "ui/framework/WindowManager.h"
#include "ui/screens/BattleMainWindow.h"

namespace {

using W = WindowName;
using ui_framework_test::ProbeDescriptor;
using ui_framework_test::ProbeWindow;
using ui_framework_test::ScopedWindow;

// Builds real battles and reads the HUD through its object tree: labels, slider, card and banner
// are found by path under the window's root. Most tests set the player's save or the config
// tables, call Play, drive the battle by taps, host messages or broadcasts, and then check what
// the HUD shows together with the analytics and the time scale. Config and save must be set before
// Play where the HUD reads them as the battle starts. A test that plays several battles calls
// Leave between them.
constexpr int32_t kEnemyKind = 2001;

// Adds the HUD's surroundings to the battle fixture: resource paths, tips and the platform helper.
// By default it registers the settings window as empty, which the tests of the missing window rely
// on.
class BattleMainWindowTest : public battle_test::BattleTest {
protected:
    BattleMainWindowTest() {
        engine::Application::SetPaths(dataDir(), dataDir() / "StreamingAssets",
                                      ui_framework_test::TestResources());
        Tips::Init();
        engine::GameObject::Create("PlatformHelper").AddComponent<PlatformHelper>();
    }
    // The time scale is shared by the whole process, and the settings test ends with it at 0. Left
    // so, the next test would run without game time.
    ~BattleMainWindowTest() override { engine::Time::setTimeScale(1.0f); }

    // Every level of every chapter gets difficulty `diff`.
    void SetAllLevelsDiff(int32_t diff) {
        // Changes the loaded tables, so it has to come before Play. The tests use 0 for a shop
        // stop, 7 for a level just below the banner and 8 for one with it.
        for (const auto& row : config().Table_LevelRevise) {
            std::fill(row->creepNum.begin(), row->creepNum.end(), diff);
        }
    }
    // Saves the player at `savedLevel` of `chap`, then builds the battle of `level`.
    void Play(int32_t chap, int32_t level, int32_t savedLevel) {
        // The save is written before the launch, because the HUD built during it reads the saved
        // level. The saved level may differ from the one fought, which the label test uses.
        player_test::SavedField<int32_t>(player(), "curChap") = chap;
        player_test::SavedField<int32_t>(player(), "curLvl") = savedLevel;
        Launch(chap, level);
        Step();
        // A failed assertion here leaves only this helper; the calling test runs on with the
        // failure recorded.
        ASSERT_TRUE(Hud().IsVisible());
    }
    void Play(int32_t chap, int32_t level) { Play(chap, level, level); }
    // Tears the battle down and lets it go.
    void Leave() {
        // The frames after the teardown let the old battle's objects go before another Play builds
        // new ones.
        TearDown(true);
        Step(2);
    }

    // Looks the window up on each call, so no reference outlives a battle that was torn down. A
    // window of another type makes the cast throw.
    static BattleMainWindow& Hud() {
        return dynamic_cast<BattleMainWindow&>(
            *WindowManager::Instance().GetWindow(W::BattleMainWindow));
    }
    static BattleDataManager& Data() { return *BattleDataManager::TryGet(); }
    static engine::Transform& Part(const std::string& path) {
        engine::Transform* part = Hud().GetRoot()->Find(path);
        // Assertions that end a function need one returning void, so a missing part throws
        // instead. The test then fails with the path in its message.
        if (!part) throw std::runtime_error("no " + path + " in the HUD");
        return *part;
    }
    static bool Shown(const std::string& path) {
        // Also false when a parent is hidden, so it tells what the player could see and not just
        // the part's own flag.
        return Part(path).gameObject().activeInHierarchy();
    }
    static std::string TextOf(const std::string& path) {
        return Part(path).GetComponent<engine::Text>()->text();
    }
    static float Bar() { return Part("Slider").GetComponent<engine::Slider>()->value(); }
    static std::vector<IndividualAttribute*> Enemies() {
        return BattleObjectManager::TryGet()->GetSoldier(BattleArray::Red);
    }
    // Adds or removes enemies until `count` are alive.
    void SetLiveEnemies(int count) {
        BattleObjectManager& objects = *BattleObjectManager::TryGet();
        // Counts afresh on each turn. The assertion ends the function when a creation fails, which
        // otherwise would repeat without end.
        while (static_cast<int>(Enemies().size()) < count) {
            ASSERT_NE(objects.CreateSolider(kEnemyKind, nullptr, {}, BattleArray::Red), nullptr);
        }
        const auto enemies = Enemies();
        // Keeps the first ones and destroys the rest: with 15 alive and a count of 12, those at
        // indices 12 to 14 go.
        for (size_t i = static_cast<size_t>(count); i < enemies.size(); ++i) {
            engine::Object::Destroy(&enemies[i]->gameObject());
        }
        // The list is checked only after a frame, when the destroyed enemies have left it.
        Step();
        ASSERT_EQ(static_cast<int>(Enemies().size()), count);
    }
    // Sends the death event to the HUD alone, so the bar is worked out again while the number
    // alive stays as it was.
    static void EnemyDied() { NamedBroadcast::To({"BattleMainWindow"}, GameEventType::ENEMY_DIE); }
    // Counts over everything logged so far in the test, so a test with several battles takes the
    // difference to an earlier count.
    int CountEvents(const std::string& event) const {
        const auto lines = Analytics();
        return static_cast<int>(std::count_if(
            lines.begin(), lines.end(), [&event](const auto& l) { return l["event"] == event; }));
    }
    // The holder keeps one child of its own even without a card, as the grant test checks at its
    // end; a card makes it more than one.
    static bool CardShown() { return Shown("TJSBRoot") && Part("TJSBRoot").childCount() > 1; }
    void TapCard() {
        engine::Transform& holder = Part("TJSBRoot");
        // The tap target lies under the holder's own first child, not under the card added beside
        // it.
        engine::Transform* bg = holder.GetChild(0)->Find("Bg");
        ASSERT_NE(bg, nullptr);
        ASSERT_TRUE(engine::UIAutomation::Tap(bg->gameObject()));
        Step();
    }
    void TapSetting() {
        ASSERT_TRUE(engine::UIAutomation::Tap(Part("Btn_Setting").gameObject()));
        Step();
    }
    int32_t SquadCount(int32_t id) {
        const auto squad = player().GetCurBattleSquadList();
        // A soldier not in the squad counts as 0, as looking up a missing id directly would fail.
        return squad.contains(id) ? squad.at(id) : 0;
    }

    // No settings window unless a test registers one.
    ScopedWindow noSettings{W::SettingPopupWindow, {}};
};

TEST_F(BattleMainWindowTest, TheLevelLabelShowsTheBattleChapterAndTheSavedLevel) {
    struct Case {
        int32_t chapter;
        int32_t level;
        int32_t savedLevel;
        std::string tail;
    };
    // Levels count from 0 and the label from 1, so saved level 4 of 25 reads 5/25. Chapter 1 has
    // just two levels, and its level 1 reads 2/2.
    const Case cases[] = {
        {3, 4, 4, ":5/25"},
        {1, 1, 1, ":2/2"},
        {2, 6, 3, ":4/25"},  // the saved level, not the battle's
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chapter * 100 + c.level);
        Play(c.chapter, c.level, c.savedLevel);
        // The front part is built from the same text id and chapter number, so the check does not
        // depend on the wording of the language in use.
        EXPECT_EQ(TextOf("Slider/LevelNum"),
                  UIUtil::CombineText(L::G(BattleMainWindow::kChapterTextId),
                                      {std::to_string(c.chapter)}) +
                      c.tail);
        Leave();
    }
}

TEST_F(BattleMainWindowTest, TheBarShowsTheShareOfPlannedEnemiesDefeatedWithinZeroToOne) {
    Play(2, 3);
    // The battle reports the new map at once.
    EXPECT_EQ(TextOf("Slider/Remainder"),
              L::G(BattleMainWindow::kRemainderTextId) + ":" + std::to_string(Enemies().size()));
    // Fixes the number alive, so that only the planned number varies in the cases below.
    SetLiveEnemies(12);
    struct Case {
        int32_t planned;
        float bar;
    };
    // The share is planned minus alive, over planned: (30 - 12) / 30 is 0.6. With 10 planned it
    // would be -0.2 and is held at 0, and with none planned the bar is full instead of dividing by
    // zero.
    const Case cases[] = {
        {30, 0.6f},
        {12, 0.0f},
        {10, 0.0f},  // more alive than planned
        {0, 1.0f},   // none planned
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.planned);
        Data().AllSoldierCount = c.planned;
        // Changing the planned count alone does not ask the HUD for anything; the event makes it
        // refresh.
        EnemyDied();
        EXPECT_FLOAT_EQ(Bar(), c.bar);
        EXPECT_EQ(TextOf("Slider/Remainder"), L::G(BattleMainWindow::kRemainderTextId) + ":12");
    }
}

TEST_F(BattleMainWindowTest, AShopStopHidesTheBarAndReportsNoRatio) {
    // With difficulty 0 everywhere the level plans no enemies, which the first check after Play
    // confirms.
    SetAllLevelsDiff(0);
    Play(2, 3);
    EXPECT_EQ(Data().AllSoldierCount, 0);
    EXPECT_FALSE(Part("Slider").gameObject().activeSelf());
    // Zero enemies over zero planned would give NaN, which must not reach the slider even while it
    // is hidden.
    EXPECT_FALSE(std::isnan(Bar()));
    EXPECT_EQ(CountLog(engine::LogLevel::Exception), 0);
}

TEST_F(BattleMainWindowTest, GoldIsTheCoinsTimesTheChapterFactorOverThreeRoundedDown) {
    Play(2, 3);
    struct Case {
        float goldFac;
        int32_t coins;
        const char* shown;
    };
    // 7 coins at 1.5 give 3.5 and show 3; 8 at 2 give 5.33 and show 5; 2 at 1 stay below one and
    // show 0; 30 at 1 come out even at 10.
    const Case cases[] = {{1.5f, 7, "3"}, {2.0f, 8, "5"}, {1.0f, 2, "0"}, {1.0f, 30, "10"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        // The table counts from 0, so index 1 is the row of chapter 2, the one being played. The
        // factor goes in before the coins, as setting the coins is what updates the label.
        config().Table_Chapter[1]->goldFac = c.goldFac;
        Data().SetCurrentGoldCount(c.coins);
        EXPECT_EQ(TextOf("Slider/CoinsRoot/Count"), c.shown);
    }
}

TEST_F(BattleMainWindowTest, TheTutorialHandShowsOnAChaptersFirstLevelUntilAnyTap) {
    Play(2, 3);
    EXPECT_FALSE(Shown("HandRoot"));
    Leave();
    // Level 0 is the first of the chapter; the battle before it, at level 3, shows no hand.
    Play(2, 0);
    ASSERT_TRUE(Shown("HandRoot"));
    // The tap hides the hand and still reaches the button under it.
    TapSetting();
    EXPECT_FALSE(Shown("HandRoot"));
    // The logged error proves that the tap reached the settings button, as no settings window is
    // registered here.
    EXPECT_EQ(CountLog(engine::LogLevel::Error, BattleMainWindow::kNoSettingsError), 1);
}

TEST_F(BattleMainWindowTest, WithoutTheSettingsWindowTheSettingsButtonLogsAndTheBattleGoesOn) {
    Play(2, 3);
    TapSetting();
    EXPECT_EQ(CountLog(engine::LogLevel::Error, BattleMainWindow::kNoSettingsError), 1);
    // The battle must not be paused when no window opens, since nothing would be there to resume
    // it.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

// The settings window registered before the window manager is made.
class BattleMainWindowWithSettingsTest : public BattleMainWindowTest {
protected:
    // Built after the base class's members, so this registration follows the empty one for the
    // same window name.
    ScopedWindow settings{
        W::SettingPopupWindow,
        ProbeWindow::Factory(W::SettingPopupWindow, ui_framework_test::UnmaskedPopProbe(),
                             std::make_shared<ProbeWindow::Log>())};
};

TEST_F(BattleMainWindowWithSettingsTest, TheSettingsButtonPausesAndOpensTheSettingsInBattle) {
    Play(2, 3);
    TapSetting();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    auto& probe =
        dynamic_cast<ProbeWindow&>(*WindowManager::Instance().GetWindow(W::SettingPopupWindow));
    ASSERT_TRUE(probe.IsVisible());
    // Starts false, so the true checked below can only have come from the window's arguments.
    bool inBattle = false;
    ASSERT_TRUE(probe.lastArgs.Take(inBattle));
    EXPECT_TRUE(inBattle);
}

TEST_F(BattleMainWindowTest, TheBannerOfTheHardestLevelsLastsTwoSecondsOfGameTime) {
    struct Case {
        int32_t diff;
        bool shown;
    };
    // 7 and 8 are the two sides of the limit: the banner begins at 8. The tables keep 8 after the
    // loop, so the battle that follows has a banner.
    for (const Case c : {Case{7, false}, Case{8, true}}) {
        SCOPED_TRACE(c.diff);
        SetAllLevelsDiff(c.diff);
        Play(2, 3);
        EXPECT_EQ(Shown("TSGQRoot"), c.shown);
        Leave();
    }
    Play(2, 3);
    engine::Time::setTimeScale(0.0f);
    // Three seconds exceed the banner's two, so a timer running on real time would have hidden it
    // by now.
    StepSeconds(3.0f);
    EXPECT_TRUE(Shown("TSGQRoot"));  // paused: no game time passes
    engine::Time::setTimeScale(1.0f);
    // Together with the 0.2 seconds below this passes 2 seconds of game time, with one check on
    // each side of the end.
    StepSeconds(1.9f);
    EXPECT_TRUE(Shown("TSGQRoot"));
    StepSeconds(0.2f);
    EXPECT_FALSE(Shown("TSGQRoot"));
}

TEST_F(BattleMainWindowTest, TheBannerTimerEndsWithItsView) {
    SetAllLevelsDiff(8);
    Play(2, 3);
    // Leaves the first banner with about one second to run. Were its timer to survive, it would
    // hide the next banner after one second.
    StepSeconds(1.0f);
    Leave();
    // The next battle's banner keeps its own two seconds.
    Play(2, 3);
    // Later than a leftover timer would strike, yet before the new banner's own two seconds are
    // over.
    StepSeconds(1.5f);
    EXPECT_TRUE(Shown("TSGQRoot"));
    StepSeconds(0.6f);
    EXPECT_FALSE(Shown("TSGQRoot"));
}

TEST_F(BattleMainWindowTest, TheTrialCardShowsWhereAPremiumSoldierMayBeOffered) {
    struct Case {
        const char* name;
        int32_t chapter;
        int32_t level;
        bool trialInUse;
        bool shown;
    };
    const Case cases[] = {
        {"chapter 2, an ad level", 2, 1, false, true},
        {"chapter 2, another ad level", 2, 16, false, true},
        {"chapter 2, no ad level", 2, 2, false, false},
        {"chapter 1", 1, 1, false, false},
        {"a trial in use", 2, 6, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Nothing in the loop takes the trial back, so this case has to stay last or it would hide
        // the card in those after it.
        if (c.trialInUse) player().RefreshCurUsingTestPreSoldierId(true, 1003);
        const int appeared = CountEvents("appear_reward_video");
        Play(c.chapter, c.level);
        EXPECT_EQ(CardShown(), c.shown);
        // A card that shows is reported exactly once, and one that does not show is not reported.
        EXPECT_EQ(CountEvents("appear_reward_video") - appeared, c.shown ? 1 : 0);
        Leave();
    }
}

TEST_F(BattleMainWindowTest, AVideoWatchedToTheEndGrantsTheTrialSoldierOnce) {
    Play(2, 1);
    ASSERT_TRUE(CardShown());
    // The id and both counts are read before the tap, as the grant changes the squad and the watch
    // count.
    const int32_t id = player().GetCurBattleTestAdSoldier(1);
    const int32_t before = SquadCount(id);
    const int32_t watches = player().GetPremiumSoldierWatchCount(id);
    // Gives the same answer to every readiness check, unlike the queued answers in the next test.
    host().SetAnswer("IsRewardReady", true);
    TapCard();
    // The battle stands still while the video plays.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(CountEvents("show_reward_video"), 1);
    host().Send("ShowRewardEvent");
    // The end is reported twice on purpose: the squad, the watch count and both events below must
    // still rise by only one.
    host().Send("RewardAdEndPlay");
    host().Send("RewardAdEndPlay");
    Step(2);

    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(SquadCount(id), before + 1);
    EXPECT_EQ(player().GetPremiumSoldierWatchCount(id), watches + 1);
    EXPECT_EQ(player().GetCurTestPremiumSoldierId(), id);
    EXPECT_EQ(CountEvents("complete_reward_video"), 1);
    EXPECT_EQ(CountEvents("Shiyong_Gk"), 1);
    for (const auto& line : Analytics()) {
        if (line["event"] != "Shiyong_Gk") continue;
        // The whole object is compared, so an extra parameter fails too. Level 1 is reported as 2,
        // counted from 1 like the label.
        EXPECT_EQ(line["params"],
                  (nlohmann::json{{"Shibing_id", id}, {"zhangJie", 2}, {"guanQia", 2}}));
    }
    EXPECT_TRUE(WindowManager::Instance().IsCertainWinOnScene(W::ReforceShowWindow));
    EXPECT_FALSE(Shown("TJSBRoot"));
    // Only the holder's own child is left, so the card was removed and not merely hidden.
    EXPECT_EQ(Part("TJSBRoot").childCount(), 1);
}

TEST_F(BattleMainWindowTest, AVideoThatDoesNotPlayToTheEndResumesTheBattleAndKeepsTheCard) {
    struct Case {
        const char* name;
        // One answer is used up by each check, so {true, false} is ready at the first and no
        // longer at the second.
        std::vector<bool> ready;  // the answers to the readiness checks, in order
        const char* hostEnd;      // what the host reports after, or null
    };
    const Case cases[] = {
        {"none ready", {false}, nullptr},
        {"not ready at play", {true, false}, nullptr},
        {"closed early", {true, true, true}, "CloseRewardEvent"},
    };
    // One battle serves all the cases, so each needs the card that the one before left in place.
    Play(2, 1);
    const int32_t id = player().GetCurBattleTestAdSoldier(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host().QueueAnswers("IsRewardReady", c.ready);
        TapCard();
        // Where no video starts the host has nothing to report, and the battle has to resume
        // without a message.
        if (c.hostEnd) host().Send(c.hostEnd);
        Step(2);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
        EXPECT_TRUE(CardShown());
        // Neither a failed nor an abandoned video adds the soldier, and the choice stays open for
        // another try.
        EXPECT_EQ(SquadCount(id), 0);
        EXPECT_TRUE(player().CanPremiumChooseAgain());
    }
}

}  // namespace
