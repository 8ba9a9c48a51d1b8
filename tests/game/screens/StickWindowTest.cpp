// The navigation bar's red dots: the perk dot follows the gold for the player's level, the
// soldier dot shows while any one unlocked soldier can be upgraded or has a lucky level-up
// running, the lucky re-check runs on real time and ends with its window (also across a close
// and a reopen), and a closed bar hears no more events.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/data/ItemModel.h"
#include "core/data/SoldierCtr.h"
#include "engine/app/Application.h"
#include "engine/core/Time.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/ui/Text.h"
#include "game/data/player/PlayerTest.h"
#include "game/ui_framework/ProbeWindow.h"
#include "game/ui_framework/UiFrameworkTest.h"
#include "ui/framework/WindowManager.h"

namespace {

using engine::LogLevel;
using ui_framework_test::ProbeWindow;
using ui_framework_test::ScopedWindow;
using W = WindowName;

constexpr int32_t kLevelOneUpgradeGold = 400;  // Table_Perkup row 0
constexpr int32_t kLevelTwoUpgradeGold = 420;  // Table_Perkup row 1
constexpr int32_t kMaxSoldierLevel = 20;
constexpr int32_t kLuckySeconds = 180;
constexpr float kFrame = 0.25f;

class StickWindowTest : public player_test::PlayerTest {
protected:
    StickWindowTest() {
        engine::Application::SetPaths(dataDir(), dataDir() / "StreamingAssets",
                                      ui_framework_test::TestResources());
        ui_framework_test::StartFramework();
        NewPlayer();
        // The tab pages are stand-ins: only the bar is under test.
        for (W page : {W::SoldierWindow, W::ToBattleWindow, W::PerkWindow}) {
            pages_.push_back(
                std::make_unique<ScopedWindow>(page, ProbeWindow::Factory(page, {}, pageLog_)));
        }
    }
    ~StickWindowTest() override { engine::Time::setTimeScale(1.0f); }

    static void OpenBar() {
        WindowManager::Instance().OpenWindow(W::StickWindow);
        ASSERT_NE(Bar(), nullptr);
    }
    void CloseBar(bool destroy) {
        WindowManager::Instance().CloseWindow(W::StickWindow, destroy);
        StepSeconds(1.0f, kFrame);
    }
    static engine::Transform* Bar() {
        return WindowManager::Instance().GetWindow(W::StickWindow)->GetRoot();
    }
    // The dots of both icons of a tab; they must always agree.
    static engine::Transform* Dot(const std::string& tab, const char* icon) {
        return Bar()->Find("Tabs/" + tab + "/bg/" + icon + "/redDot");
    }
    static bool DotShown(const std::string& tab) {
        engine::Transform* selected = Dot(tab, "SelectIcon");
        engine::Transform* unselected = Dot(tab, "UnselectIcon");
        const bool shown = selected && selected->gameObject().activeSelf();
        EXPECT_EQ(shown, unselected && unselected->gameObject().activeSelf()) << tab;
        return shown;
    }
    static void HideDots(const std::string& tab) {
        for (const char* icon : {"SelectIcon", "UnselectIcon"}) {
            Dot(tab, icon)->gameObject().SetActive(false);
        }
    }
    static std::string GoldText() {
        return Bar()->Find("Top/Text-Gold")->GetComponent<engine::Text>()->text();
    }
    void SetGold(int32_t gold) {
        const int32_t held = player().GetBasicInfo().gold;
        if (gold > held) player().AddRes(ResourcesType::Gold, gold - held);
        if (gold < held) player().ConsumeRes(ResourcesType::Gold, held - gold, false);
    }
    static std::vector<std::shared_ptr<SoldierModel>> Unlocked() {
        return SoldierCtr::Instance().GetUnlockSoldiers();
    }
    void GiveChips(const SoldierModel& soldier) {
        player().AquireItems(ItemModel(soldier.ChipId(), soldier.CurNeedChips()));
    }
    void TakeChips(const SoldierModel& soldier) {
        player().UseItems(soldier.ChipId(), player().GetItemNum(soldier.ChipId()), false, true);
    }
    void Level(const SoldierModel& soldier, int32_t level) {
        while (soldier.Lvl() < level) player().UpgradeSoldierLvl(soldier.Id());
    }
    static size_t Running() { return engine::TaskScheduler::Current().RunningCount(); }

private:
    std::shared_ptr<ProbeWindow::Log> pageLog_ = std::make_shared<ProbeWindow::Log>();
    std::vector<std::unique_ptr<ScopedWindow>> pages_;
};

TEST_F(StickWindowTest, ThePerkDotFollowsTheGoldOfThePlayersLevel) {
    OpenBar();
    struct Case {
        int32_t gold;
        bool dot;
    };
    for (const Case c : {Case{kLevelOneUpgradeGold, true}, Case{kLevelOneUpgradeGold - 1, false},
                         Case{kLevelOneUpgradeGold, true}, Case{0, false}}) {
        SetGold(c.gold);
        EXPECT_EQ(DotShown("Btn-ToPerk"), c.dot) << c.gold;
    }

    // A perk upgrade moves to the next row's price.
    SetGold(kLevelTwoUpgradeGold - 1);
    EXPECT_TRUE(DotShown("Btn-ToPerk"));
    player().RefreshPerkList(0);
    EXPECT_FALSE(DotShown("Btn-ToPerk"));
    SetGold(kLevelTwoUpgradeGold);
    EXPECT_TRUE(DotShown("Btn-ToPerk"));

    // A level beyond the table has nothing to buy: no dot, and the bar goes on.
    config().Table_Perkup.resize(2);
    player().RefreshPerkList(0);
    EXPECT_FALSE(DotShown("Btn-ToPerk"));
    EXPECT_EQ(CountLog(LogLevel::Warning, "no Table_Perkup row for level 2"), 1);
    EXPECT_EQ(CountLog(LogLevel::Exception), 0);
}

TEST_F(StickWindowTest, TheSoldierDotShowsWhileAnyOneSoldierCanBeUpgraded) {
    const auto soldiers = Unlocked();
    ASSERT_GE(soldiers.size(), 3U);
    SetGold(100000);
    OpenBar();
    EXPECT_FALSE(DotShown("Btn-ToSoldier"));
    // Last, first and middle of the roster: each one alone lights the dot.
    for (size_t index : {soldiers.size() - 1, size_t{0}, size_t{1}}) {
        const SoldierModel& soldier = *soldiers[index];
        SCOPED_TRACE(soldier.Id());
        GiveChips(soldier);
        EXPECT_TRUE(DotShown("Btn-ToSoldier"));
        SetGold(soldier.CurNeedGold() - 1);
        EXPECT_FALSE(DotShown("Btn-ToSoldier"));
        SetGold(soldier.CurNeedGold());
        EXPECT_TRUE(DotShown("Btn-ToSoldier"));
        TakeChips(soldier);
        EXPECT_FALSE(DotShown("Btn-ToSoldier"));
        SetGold(100000);
    }

    // A soldier at the maximum level has nothing to buy, whatever it holds.
    const SoldierModel& maxed = *soldiers[0];
    Level(maxed, kMaxSoldierLevel);
    player().AquireItems(ItemModel(maxed.ChipId(), 500));
    EXPECT_FALSE(DotShown("Btn-ToSoldier"));
    // A lucky level-up alone lights it too.
    Level(*soldiers[2], 3);
    EXPECT_TRUE(DotShown("Btn-ToSoldier"));
    EXPECT_EQ(CountLog(LogLevel::Exception), 0);
}

TEST_F(StickWindowTest, ALuckyWindowIsCheckedEveryRealSecondUntilItEnds) {
    const SoldierModel& soldier = *Unlocked().front();
    Level(soldier, 3);
    OpenBar();
    EXPECT_TRUE(DotShown("Btn-ToSoldier"));
    const size_t checking = Running();

    // Paused game: the check still comes each real second and shows the dot again.
    engine::Time::setTimeScale(0.0f);
    for (int second = 0; second < 3; ++second) {
        HideDots("Btn-ToSoldier");
        StepSeconds(1.0f, kFrame);
        EXPECT_TRUE(DotShown("Btn-ToSoldier")) << second;
    }

    // The window ends: the next check hides the dot and the check stops.
    SetNow(now() + kLuckySeconds + 1);
    StepSeconds(1.0f, kFrame);
    EXPECT_FALSE(DotShown("Btn-ToSoldier"));
    EXPECT_EQ(Running(), checking - 1);
    Dot("Btn-ToSoldier", "SelectIcon")->gameObject().SetActive(true);
    StepSeconds(2.0f, kFrame);
    EXPECT_TRUE(Dot("Btn-ToSoldier", "SelectIcon")->gameObject().activeSelf());
}

TEST_F(StickWindowTest, AReopenedBarChecksALuckyWindowThatRanAcrossTheClose) {
    const SoldierModel& soldier = *Unlocked().front();
    Level(soldier, 3);
    const size_t before = Running();
    OpenBar();
    CloseBar(false);
    EXPECT_EQ(Running(), before);

    // Beside the lucky check, the floating bubble's pass runs while the bar is shown.
    OpenBar();
    EXPECT_TRUE(DotShown("Btn-ToSoldier"));
    EXPECT_EQ(Running(), before + 2);
    SetNow(now() + kLuckySeconds + 1);
    StepSeconds(1.0f, kFrame);
    EXPECT_FALSE(DotShown("Btn-ToSoldier"));
    EXPECT_EQ(Running(), before + 1);
}

TEST_F(StickWindowTest, AClosedBarHearsNoEvents) {
    const SoldierModel& soldier = *Unlocked().front();
    OpenBar();
    SetGold(0);
    EXPECT_EQ(GoldText(), "0");
    CloseBar(false);

    // Gold, chips, perks and levels change while the bar is parked: nothing on it moves.
    SetGold(100000);
    GiveChips(soldier);
    player().RefreshPerkList(0);
    Level(soldier, 3);
    EXPECT_EQ(GoldText(), "0");
    EXPECT_FALSE(DotShown("Btn-ToPerk"));
    EXPECT_FALSE(DotShown("Btn-ToSoldier"));

    // Reopened, it shows the present state and listens again.
    OpenBar();
    EXPECT_EQ(GoldText(), "100000");
    EXPECT_TRUE(DotShown("Btn-ToPerk"));
    EXPECT_TRUE(DotShown("Btn-ToSoldier"));
    SetGold(5);
    EXPECT_EQ(GoldText(), "5");

    // Closed for good: events find no listener of the bar.
    CloseBar(true);
    SetGold(6);
    player().RefreshPerkList(1);
    EXPECT_EQ(CountLog(LogLevel::Exception), 0);
    EXPECT_EQ(CountLog(LogLevel::Error), 0);
}

}  // namespace
