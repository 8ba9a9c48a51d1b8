// The life of a battle: one battle at a time, the tear-down and the single rebuild 1.5 seconds
// later, and what the tear-down undoes.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/flow/BattleDataManager.h"
#include "battle/flow/BattleMain.h"
#include "battle/flow/BattleObjectManager.h"
#include "core/data/PlayerCtr.h"
#include "engine/app/Screen.h"
#include "game/battle/BattleTest.h"

namespace {

using battle_test::BattleTest;

class BattleLifecycleTest : public BattleTest {
protected:
    // Counts whole-name matches over all events returned so far; the number is a running total,
    // not the count since the last call.
    int CountEvents(const std::string& name) const {
        const std::vector<std::string> events = AnalyticsEvents();
        return static_cast<int>(std::count(events.begin(), events.end(), name));
    }
};

TEST_F(BattleLifecycleTest, ACreateWhileABattleStandsIsLoggedAndIgnored) {
    Launch(2, 3);
    Step();
    ASSERT_EQ(Battles().size(), 1u);
    // Kept only to compare identity: the battle after the second launch must be the same object,
    // not a new one that happens to look alike.
    engine::GameObject* first = Battles().front();
    Launch(2, 4);
    Step();
    ASSERT_EQ(Battles().size(), 1u);
    EXPECT_EQ(Battles().front(), first);
    EXPECT_EQ(BattleDataManager::TryGet()->CurrentLevel, 3);
    EXPECT_EQ(CountLog(engine::LogLevel::Error, "a battle is already running"), 1);
    EXPECT_EQ(CountLog(engine::LogLevel::Exception), 0);
}

// The battle is launched as special level 3 while the player stands at least at level 6 of chapter
// 2. The rebuild must take the player's progress, 2 and 6, and drop the special flag, which shows
// that it does not repeat the launch arguments.
TEST_F(BattleLifecycleTest, RepeatedTearDownsWithFalseKeepOneRebuildOfTheCurrentLevel) {
    while (player().GetCurChap() < 2 || player().GetCurLvl() < 6) player().RefreshCurLvl();
    Launch(2, 3, true);
    Step();
    TearDown(false);
    StepSeconds(1.0f);
    EXPECT_TRUE(Battles().empty());
    TearDown(false);  // restarts the pending rebuild
    // Two seconds have now passed since the first tear-down but only one since the second, so a
    // rebuild still tied to the first would show up here. The next 0.6 s bring the second to 1.6
    // s, just past the delay.
    StepSeconds(1.0f);
    EXPECT_TRUE(Battles().empty()) << "the rebuild waits 1.5 s from the last tear-down";
    StepSeconds(0.6f);
    ASSERT_EQ(Battles().size(), 1u);
    const BattleDataManager* data = BattleDataManager::TryGet();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->CurrentChap, 2);
    EXPECT_EQ(data->CurrentLevel, 6);
    EXPECT_FALSE(data->IsSpecialEneter);
    // Long enough for a leftover second rebuild to fire; it would add a battle or log the "already
    // running" error.
    StepSeconds(3.0f);
    EXPECT_EQ(Battles().size(), 1u);
    EXPECT_EQ(CountLog(engine::LogLevel::Error, "a battle is already running"), 0);
    EXPECT_EQ(CountLog(engine::LogLevel::Exception), 0);
}

TEST_F(BattleLifecycleTest, TearDownWithoutABattleCreatesNoManagerAndStillRebuildsOnce) {
    TearDown(true);
    Step();
    EXPECT_EQ(BattleObjectManager::TryGet(), nullptr);
    // Looks for the side effect as well: a manager created on demand would leave a root object of
    // this name in the scene.
    EXPECT_EQ(CountRoots("BattleObjectManager"), 0);
    EXPECT_TRUE(Battles().empty());
    // Two requests in direct succession must still end in one battle after 1.6 s.
    TearDown(false);
    TearDown(false);
    StepSeconds(1.6f);
    EXPECT_EQ(Battles().size(), 1u);
    EXPECT_EQ(CountRoots("BattleObjectManager"), 0);
    EXPECT_EQ(CountLog(engine::LogLevel::Exception), 0);
}

TEST_F(BattleLifecycleTest, TearDownWithTrueLeavesNothingOfTheBattle) {
    Launch(2, 3);
    Step();
    ASSERT_EQ(Battles().size(), 1u);
    // These references turn false when their object is destroyed, so they can be tested after the
    // tear-down, where a raw pointer could not.
    engine::Ref<engine::GameObject> battle = Battles().front();
    engine::Ref<engine::Transform> joystick = battle->GetComponent<BattleMain>()->joystick;
    ASSERT_TRUE(joystick) << "the battle template has no ControlRoot/Joystick";
    TearDown(true);
    Step();
    EXPECT_FALSE(battle);
    EXPECT_FALSE(joystick);
    EXPECT_EQ(BattleObjectManager::TryGet(), nullptr);
    EXPECT_EQ(BattleDataManager::TryGet(), nullptr);
    // Two seconds exceed the 1.5 s rebuild delay, so an empty list proves that true schedules no
    // rebuild.
    StepSeconds(2.0f);
    EXPECT_TRUE(Battles().empty());
    EXPECT_EQ(CountLog(engine::LogLevel::Exception), 0);
}

TEST_F(BattleLifecycleTest, ABattleTornDownWithinTwoSecondsNeverStartsTheLevel) {
    Launch(2, 3);
    StepSeconds(1.0f);
    TearDown(true);
    // The level start was due two seconds after the launch, one second into this wait, so the
    // tear-down must have cancelled it. The banner is hidden once even though it was never shown.
    StepSeconds(3.0f);
    EXPECT_EQ(CountEvents("Kaishi_Gk"), 0);
    EXPECT_EQ(host().CountCalls("ShowBannerAd"), 0);
    EXPECT_EQ(host().CountCalls("HideBannerAd"), 1);
}

TEST_F(BattleLifecycleTest, TheLevelStartsAfterTwoSecondsAndTheResolutionIsCheckedOnce) {
    Launch(2, 3);
    // The steps at 1.9 s and 2.1 s bracket the start at two seconds, so a start that is too early
    // or too late fails.
    StepSeconds(1.9f);
    EXPECT_EQ(CountEvents("Kaishi_Gk"), 0);
    StepSeconds(0.2f);
    EXPECT_EQ(CountEvents("Kaishi_Gk"), 1);
    EXPECT_EQ(host().CountCalls("ShowBannerAd"), 1);
    // At 3.1 s the frame rate has been measured. At about 60 frames per second the render width
    // must stay equal to the screen width.
    StepSeconds(1.0f);
    const BattleMain* main = Battles().front()->GetComponent<BattleMain>();
    EXPECT_NEAR(main->fps, 60.0f, 0.5f);
    EXPECT_TRUE(BattleDataManager::TryGet()->StartRecord);
    EXPECT_EQ(engine::Screen::renderWidth(), engine::Screen::width());
    TearDown(true);
    Step();
    EXPECT_EQ(host().CountCalls("HideBannerAd"), 1);
    EXPECT_EQ(CountLog(engine::LogLevel::Exception), 0);
}

TEST_F(BattleLifecycleTest, ASlowDeviceRendersSmallerUntilTheTearDown) {
    // The full size is read before the launch because the check lowers the render size and the
    // tear-down must bring exactly these values back.
    const int width = engine::Screen::width();
    const int height = engine::Screen::height();
    Launch(2, 3);
    // Frames of 1/20 s make the measured rate 20, the value passed to ResolutionFor below; 3.1 s
    // covers the start delay and the measurement.
    StepSeconds(3.1f, 1.0f / 20.0f);
    EXPECT_EQ(engine::Screen::renderWidth(), BattleMain::ResolutionFor(20.0f, width, height).first);
    EXPECT_EQ(engine::Screen::renderHeight(),
              BattleMain::ResolutionFor(20.0f, width, height).second);
    TearDown(true);
    Step();
    EXPECT_EQ(engine::Screen::renderWidth(), width);
    EXPECT_EQ(engine::Screen::renderHeight(), height);
}

}  // namespace
