// The defeat screen: the cards it draws (never a repeat, fewer when fewer soldiers exist), the
// health refill, the revive by video with its rebuild of the lost level, the give-up and the
// retry of the Double mode, each taken once however the buttons and videos repeat.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "battle/flow/BattleDataManager.h"
#include "core/data/L.h"
#include "core/data/SoldierCtr.h"
#include "core/data/SoldierModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "game/screens/ResultWindowFixture.h"
#include "ui/screens/FailedResultWindow.h"

namespace {

using W = WindowName;
using screens_test::Launch;
using screens_test::VideoEnd;

// The roster that the draw cases start from. A table row outside the sets given to NewPlayerWith
// becomes a video soldier there, so an id left out of this set is not offered in the cases built
// on it.
const std::set<int32_t> kSoldiers = {1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007,
                                     1008, 1009, 1012, 1013, 1014, 1101, 1201};
// Unlock types: a condition always met, and one never met (an unknown type).
constexpr int32_t kAlwaysUnlockType = 1;
constexpr int32_t kNeverUnlockType = 7;
// More videos than a new player has watched.
constexpr int32_t kUnwatchedVideos = 99;

// A test prepares the player and, where needed, a battle, opens the window in normal or Double
// mode and then taps or plays a video. The outcome is read from the player's squad and health, and
// from the tear-downs, level launches and interstitials that the base fixture records. Those
// records add up over a test, so loops clear them or compare with a count taken before the tap.
class FailedResultWindowTest : public screens_test::ResultWindowFixture {
protected:
    // A new player whose unlocked soldiers are `unlocked` and whose locked ordinary soldiers are
    // `locked`; every other soldier is a video soldier not yet watched, which is never offered.
    void NewPlayerWith(const std::set<int32_t>& unlocked, const std::set<int32_t>& locked) {
        // The table is rewritten before NewPlayer runs, so the new player starts from the changed
        // unlock rules. The unlocked set is tested first, so an id in both sets counts as
        // unlocked.
        for (const auto& row : config().Table_Soldier) {
            if (unlocked.count(row->id)) {
                row->unlockType = kAlwaysUnlockType;
                row->unlockNum = {0};
            } else if (locked.count(row->id)) {
                row->unlockType = kNeverUnlockType;
                row->unlockNum = {0};
            } else {
                row->unlockType = SoldierModel::kPremiumUnlockType;
                row->unlockNum = {kUnwatchedVideos};
            }
        }
        NewPlayer();
    }
    // Two frames pass before the window is handed out. The cast to a reference throws if the
    // window has another type, and the reference must not be used once the window is gone.
    FailedResultWindow& Open(bool doubleMode) {
        WindowManager::Instance().OpenWindow(W::FailedResultWindow, doubleMode);
        Step(2);
        return dynamic_cast<FailedResultWindow&>(Window(W::FailedResultWindow));
    }
    static std::vector<int32_t> CardIds(const FailedResultWindow& window) {
        // The ids keep the order of the cards, which lets a test ask for the last card with
        // back().
        std::vector<int32_t> ids;
        for (const auto& card : window.cards()) ids.push_back(card->GetSoldierInfo()->Id());
        return ids;
    }
    static engine::Transform& ReturnButton() { return Part(W::FailedResultWindow, "Btn_Return"); }
    static engine::Transform& CardBg(const FailedResultWindow& window, size_t card) {
        return *window.cards()[card]->GetTransform()->Find("Bg");
    }
    // A battle of the given kind standing while the window is shown.
    BattleDataManager& Battle(bool special, int32_t chapter, int32_t level) {
        // The battle object stays until it is destroyed, so a test that needs several battles must
        // destroy each one before making the next.
        auto& data = engine::GameObject::Create("ControlRoot").AddComponent<BattleDataManager>();
        data.IsSpecialEneter = special;
        data.CurrentChap = chapter;
        data.CurrentLevel = level;
        return data;
    }
    void LoseHealth() {
        // The amount is one point short of the whole bar: for a maximum of 100 it is -99. The
        // check below makes sure that health really dropped, as a refill could not be seen
        // otherwise.
        player().RefreshBattleHp(-player().BattleMaxHp() + 1.0f, false);
        ASSERT_LT(player().GetCurBattleHp(), player().BattleMaxHp());
    }
    // A soldier missing from the squad counts as 0, so a gain of one can be checked whether or not
    // the soldier was there before.
    int32_t SquadCount(int32_t id) {
        const auto squad = player().GetCurBattleSquadList();
        const int32_t* count = squad.find(id);
        return count ? *count : 0;
    }
};

// One roster and the draw expected from it: `cards` is the exact number of cards. With 1001
// unlocked and 1004 locked, two cards are expected and 1004 is the last.
struct DrawCase {
    const char* name;
    std::set<int32_t> unlocked;
    std::set<int32_t> locked;
    size_t cards;
    int32_t last;  // the soldier the last card always shows, or 0
};

std::set<int32_t> AllBut(int32_t id) {
    std::set<int32_t> soldiers = kSoldiers;
    soldiers.erase(id);
    return soldiers;
}

class FailedResultDrawTest : public FailedResultWindowTest,
                             public testing::WithParamInterface<DrawCase> {};

TEST_P(FailedResultDrawTest, DrawsDistinctCardsAndNeverMoreThanThereAreSoldiers) {
    const DrawCase& c = GetParam();
    NewPlayerWith(c.unlocked, c.locked);
    // One draw could avoid a repeat by luck, so each roster is drawn four times.
    for (int round = 0; round < 4; ++round) {
        const FailedResultWindow& window = Open(false);
        const std::vector<int32_t> ids = CardIds(window);
        ASSERT_EQ(ids.size(), c.cards);
        // A set drops repeats: ids 1001, 1001, 1002 would give a set of 2 against a list of 3.
        EXPECT_EQ(std::set<int32_t>(ids.begin(), ids.end()).size(), ids.size());
        if (c.last != 0) {
            EXPECT_EQ(ids.back(), c.last);
        }
        for (size_t k = 0; k < ids.size(); ++k) {
            // Cards other than the fixed last one must come from the unlocked set. When `last` is
            // 0 no id matches it, so the check covers the whole draw.
            if (ids[k] != c.last) {
                EXPECT_TRUE(c.unlocked.count(ids[k])) << ids[k];
            }
            engine::Transform* badge = CardBg(window, k).Find("image_Ad(Clone)");
            ASSERT_NE(badge, nullptr);
            EXPECT_TRUE(badge->gameObject().activeInHierarchy());
            auto& rect = static_cast<engine::RectTransform&>(*badge);
            // The badge is anchored at the middle of the card's bottom edge, with no offset from
            // it.
            EXPECT_EQ(rect.anchorMin(), engine::Vector2(0.5f, 0.0f));
            EXPECT_EQ(rect.anchoredPosition(), engine::Vector2(0.0f, 0.0f));
        }
        WindowManager::Instance().CloseWindow(W::FailedResultWindow, true);
        Step();
    }
}

// Three cards is the ceiling, even with the whole roster unlocked. A locked soldier takes one of
// these places instead of adding a fourth, and with too few soldiers the draw shrinks to two or
// one.
INSTANTIATE_TEST_SUITE_P(
    Rosters, FailedResultDrawTest,
    testing::Values(DrawCase{"EveryoneUnlocked", kSoldiers, {}, 3, 0},
                    DrawCase{"ExactlyOneLocked", AllBut(1004), {1004}, 3, 1004},
                    DrawCase{"TwoUnlockedNoneLocked", {1001, 1002}, {}, 2, 0},
                    DrawCase{"OneUnlockedNoneLocked", {1001}, {}, 1, 0},
                    DrawCase{"OneUnlockedOneLocked", {1001}, {1004}, 2, 1004}),
    [](const testing::TestParamInfo<DrawCase>& param) { return std::string(param.param.name); });

TEST_F(FailedResultWindowTest, OneWatchedVideoRevivesWithTheCardsSoldierAndRebuildsTheLevel) {
    struct Case {
        VideoEnd end;
        bool revived;
    };
    const Case cases[] = {
        {VideoEnd::Granted, true},   {VideoEnd::Failed, false},    {VideoEnd::ClosedEarly, false},
        {VideoEnd::NotReady, false}, {VideoEnd::Duplicated, true},
    };
    // One player goes through all the cases, so the squad and interstitials are compared with
    // values read just before each video.
    NewPlayer();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.end));
        LoseHealth();
        tearDowns.clear();
        const FailedResultWindow& window = Open(false);
        // Opening in normal mode has already refilled the health that LoseHealth took, before any
        // button is tapped.
        EXPECT_EQ(player().GetCurBattleHp(), player().BattleMaxHp());
        // The soldier's id is read before the video, because a revive closes the window that holds
        // the cards.
        const int32_t id = window.cards()[1]->GetSoldierInfo()->Id();
        const int32_t before = SquadCount(id);
        const int interstitials = Interstitials();
        WatchVideo(CardBg(window, 1), c.end);
        // A duplicated reward must still add one soldier, and a video that was not completed adds
        // none.
        EXPECT_EQ(SquadCount(id), before + (c.revived ? 1 : 0));
        EXPECT_EQ(Interstitials(), interstitials);
        if (!c.revived) {
            EXPECT_TRUE(tearDowns.empty());
            ASSERT_TRUE(OnScene(W::FailedResultWindow));
            for (size_t k = 0; k < window.cards().size(); ++k) {
                // After a video without a reward the card buttons must be usable again, otherwise
                // the player could not try another one.
                EXPECT_TRUE(CardBg(window, k).GetComponent<engine::Button>()->interactable());
            }
            WindowManager::Instance().CloseWindow(W::FailedResultWindow, true);
            Step();
            continue;
        }
        // The list holds one entry, so the level was torn down once. The value is false here,
        // while a special battle gives true.
        EXPECT_EQ(tearDowns, std::vector<bool>{false});
        EXPECT_FALSE(OnScene(W::FailedResultWindow));
        EXPECT_TRUE(OnScene(W::ReforceShowWindow));
        // The window that follows a revive is closed, so that the next case does not find it still
        // on the scene.
        WindowManager::Instance().CloseWindow(W::ReforceShowWindow, true);
        Step();
    }
}

TEST_F(FailedResultWindowTest, TheFirstOfTwoRewardedCardsRevivesAlone) {
    NewPlayer();
    const FailedResultWindow& window = Open(false);
    const int32_t first = window.cards()[0]->GetSoldierInfo()->Id();
    const int32_t second = window.cards()[2]->GetSoldierInfo()->Id();
    host.SetAnswer("IsRewardReady", true);
    ASSERT_TRUE(engine::UIAutomation::Tap(CardBg(window, 0).gameObject()));
    // The result of this tap is not checked, since the button may already refuse it while the
    // first video is pending. What counts is the outcome below.
    engine::UIAutomation::Tap(CardBg(window, 2).gameObject());
    Step();
    // The host reports two complete rewarded videos in a row, as if both cards had been paid for.
    host.Send("ShowRewardEvent");
    host.Send("RewardAdEndPlay");
    host.Send("ShowRewardEvent");
    host.Send("RewardAdEndPlay");
    Step(2);
    // The two cards show different soldiers, so the sum counts each gain once. A second revive
    // would make it 2.
    EXPECT_EQ(SquadCount(first) + SquadCount(second), 1);
    EXPECT_EQ(tearDowns, std::vector<bool>{false});
}

TEST_F(FailedResultWindowTest, AReviveInASpecialBattleRebuildsThatBattle) {
    NewPlayer();
    // The battle is created before the window opens, so the window finds it standing when the card
    // is taken.
    Battle(true, 3, 7);
    const FailedResultWindow& window = Open(false);
    WatchVideo(CardBg(window, 0), VideoEnd::Granted);
    EXPECT_EQ(tearDowns, std::vector<bool>{true});
    // The tear-down happens at once but the launch comes later, so the list is empty now and holds
    // chapter 3, level 7 after 1.6 seconds.
    EXPECT_TRUE(launches.launches.empty());
    StepSeconds(1.6f);
    EXPECT_EQ(launches.launches, (std::vector<Launch>{{3, 7, true}}));
}

TEST_F(FailedResultWindowTest, GivingUpReturnsToTheChapterPageOnceWithTheRunKept) {
    NewPlayer();
    player_test::SavedField<int32_t>(player(), "curChap") = 2;
    player_test::SavedField<int32_t>(player(), "curLvl") = 6;
    // A soldier is added so that the run has something to lose. The squad and buffs are then
    // copied before the defeat and compared after giving up.
    player().RefreshBattleSquadList(1003);
    const auto squad = player().GetCurBattleSquadList();
    const auto buffs = player().GetCurBattleBuffList();
    LoseHealth();
    Open(false);
    const int interstitials = Interstitials();
    ASSERT_TRUE(engine::UIAutomation::Tap(ReturnButton().gameObject()));
    // The second tap may be refused, so its result is ignored. One tear-down and one interstitial
    // below show that it had no effect.
    engine::UIAutomation::Tap(ReturnButton().gameObject());
    Step();
    EXPECT_EQ(tearDowns, std::vector<bool>{true});
    EXPECT_EQ(Interstitials() - interstitials, 1);
    EXPECT_FALSE(OnScene(W::FailedResultWindow));
    EXPECT_TRUE(OnScene(W::ToBattleWindow));
    EXPECT_TRUE(OnScene(W::StickWindow));
    EXPECT_EQ(player().GetCurChap(), 2);
    EXPECT_EQ(player().GetCurLvl(), 6);
    EXPECT_EQ(player().GetCurBattleSquadList(), squad);
    EXPECT_EQ(player().GetCurBattleBuffList(), buffs);
    EXPECT_EQ(player().GetCurBattleHp(), player().BattleMaxHp());
}

TEST_F(FailedResultWindowTest, TheDoubleModeFightsAgainOnceWithFullHealth) {
    struct Case {
        const char* name;
        bool special;
        std::vector<bool> tearDowns;
        std::vector<Launch> launches;
    };
    // A special battle is torn down with true and launched again with its own chapter and level,
    // here 4 and 11. Otherwise the tear-down carries false and no launch is expected.
    const Case cases[] = {
        {"entered as special", true, {true}, {{4, 11, true}}},
        {"not entered as special", false, {false}, {}},
    };
    NewPlayer();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BattleDataManager& battle = Battle(c.special, 4, 11);
        LoseHealth();
        tearDowns.clear();
        launches.launches.clear();
        const FailedResultWindow& window = Open(true);
        // Shown without a refill, cards or badges, the button re-captioned.
        EXPECT_LT(player().GetCurBattleHp(), player().BattleMaxHp());
        EXPECT_TRUE(window.cards().empty());
        EXPECT_FALSE(Shown(W::FailedResultWindow, "MainPanel"));
        EXPECT_EQ(TextOf(W::FailedResultWindow, "Btn_Return/Text"), L::G(1047));
        const int interstitials = Interstitials();
        ASSERT_TRUE(engine::UIAutomation::Tap(ReturnButton().gameObject()));
        engine::UIAutomation::Tap(ReturnButton().gameObject());
        Step();
        // The window opened without a refill, so the full health seen here comes from the tap on
        // the button.
        EXPECT_EQ(player().GetCurBattleHp(), player().BattleMaxHp());
        EXPECT_EQ(tearDowns, c.tearDowns);
        EXPECT_FALSE(OnScene(W::FailedResultWindow));
        // The wait applies to both cases, so an empty list means that no launch came, not that it
        // was checked too early.
        StepSeconds(1.6f);
        EXPECT_EQ(launches.launches, c.launches);
        EXPECT_EQ(Interstitials(), interstitials);
        // The battle is destroyed and a frame passes, so the next case's battle is the only one
        // standing.
        engine::Object::Destroy(&battle.gameObject());
        Step();
    }
}

}  // namespace
