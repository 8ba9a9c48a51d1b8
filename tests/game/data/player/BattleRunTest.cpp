// The battle run kept in the player model: level advance across chapters, battle buffs and
// health, the squad, the premium trial soldier's time and the ad-trial soldier.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/data/SoldierCtr.h"
#include "game/data/player/PlayerTest.h"

namespace player_test {
namespace {

using Strings = std::vector<std::string>;

// Drives one player through a battle run and checks three traces of each call: the saved run
// state, the events raised and the analytics logged. Tests start with NewPlayer, then set the
// scene by winning levels through RefreshCurLvl or by taking buffs and soldiers. The fixture's
// helpers act on that same player, so state builds up from one call to the next within a test.
// Where only one call is being measured, ClearEvents comes just before it, because setting up
// raises events too.
class BattleRunTest : public PlayerTest {
protected:
    static constexpr int32_t kMaxHpBuff = 2;  // +12 % of hp
    static constexpr int32_t kHealBuff = 1;   // 25 % of hp
    static constexpr int32_t kAttackBuff = 3;
    static constexpr int32_t kGoldBuff = 6;
    static constexpr int32_t kShieldBuff = 16;
    static constexpr int32_t kAirmanBuff = 18;

    // Chapters are numbered from 1, so the row count is also the number of the last chapter.
    int32_t chapters() { return static_cast<int32_t>(config().Table_Chapter.size()); }

    // Wins levels until the player stands at (chapter, level).
    void AdvanceTo(int32_t chapter, int32_t level) {
        // Ends only for a position still ahead: chapter 1 has just levels 0 and 1, and the last
        // chapter loops within itself, so asking for 1-2 or for an earlier chapter would spin
        // forever.
        while (player().GetCurChap() != chapter || player().GetCurLvl() != level) {
            player().RefreshCurLvl();
        }
    }
    // A run with a buff and a recruited soldier in it.
    void FillRun() {
        // Touches each of the five values RunIsEmpty looks at, so a value that survives a chapter
        // change is noticed.
        player().RefreshBattleBuffList(kAttackBuff, false);
        player().RefreshBattleSquadList(1003);
        player().RefreshBattleHp(-10, false);
        player().RefreshKillNum(4);
        player().RefreshBattleGold(50);
    }
    // One leftover is enough for false. Health is compared with the plain hp, which fits only
    // because an empty buff list leaves no bonus to the maximum.
    bool RunIsEmpty() {
        return player().GetCurBattleBuffList().empty() &&
               player().GetCurBattleSquadList().empty() && player().GetCurBattleKillNum() == 0 &&
               player().GetCurBattleGold() == 0 &&
               player().GetCurBattleHp() == player().GetChaInfo().hp;
    }
};

// The same player walks through all rows, so they must stay in running order; a row behind the
// player's position would never be reached.
TEST_F(BattleRunTest, LevelsAdvanceThroughTheChapters) {
    NewPlayer();
    struct Step {
        int32_t fromChap, fromLvl, toChap, toLvl;
        bool cleared;
    };
    const int32_t last = chapters();
    const Step steps[] = {
        {1, 0, 1, 1, false},
        {1, 1, 2, 0, true},
        {2, 0, 2, 1, false},
        {2, 23, 2, 24, false},
        {2, 24, 3, 0, true},
        {last, 23, last, 24, false},
        // The last chapter starts over from level 0 and keeps the run.
        {last, 24, last, 0, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::to_string(s.fromChap) + "-" + std::to_string(s.fromLvl));
        AdvanceTo(s.fromChap, s.fromLvl);
        FillRun();
        // Counted after AdvanceTo, whose own wins are logged as well; only the one win below may
        // add an entry.
        const size_t wins = Analytics().size();
        ClearEvents();
        player().RefreshCurLvl();
        EXPECT_EQ(player().GetCurChap(), s.toChap);
        EXPECT_EQ(player().GetCurLvl(), s.toLvl);
        EXPECT_EQ(RunIsEmpty(), s.cleared);
        // The roster re-tests its unlock conditions.
        EXPECT_EQ(std::count(events().begin(), events().end(), "201"), 1);
        // Stops the test on a mismatch, since back() needs an entry to read.
        ASSERT_EQ(Analytics().size(), wins + 1);
        EXPECT_EQ(Analytics().back()["event"], "Chenggong_Gk");
    }
}

// With hp 100 and a bonus of 0.12, two buffs give 100 * 1.24 = 124: the bonuses add up and do not
// compound. Losing 20 leaves 104, and a heal of 25 would reach 129 but stops at 124.
TEST_F(BattleRunTest, HealthStaysWithinTheBattleMaximum) {
    PlayerModel& p = NewPlayer();
    const float hp = p.GetChaInfo().hp;
    // Buff ids start at 1 and table rows at 0.
    const float bonus = config().Table_Buff[kMaxHpBuff - 1]->buffNum;
    p.RefreshBattleBuffList(kMaxHpBuff, false);
    p.RefreshBattleBuffList(kMaxHpBuff, false);
    EXPECT_FLOAT_EQ(p.BattleMaxHp(), hp * (1 + 2 * bonus));
    // Each maximum-health buff raised the health by what the maximum grew.
    EXPECT_FLOAT_EQ(p.GetCurBattleHp(), hp * (1 + 2 * bonus));

    ClearEvents();
    p.RefreshBattleHp(-0.2f * hp, false);
    p.RefreshBattleBuffList(kHealBuff, false);  // heals 25 % of hp, up to the maximum
    EXPECT_FLOAT_EQ(p.GetCurBattleHp(), p.BattleMaxHp());
    EXPECT_EQ(events(), (Strings{"8", "8"}));

    // A loss far beyond the remaining health ends at exactly 0 and still raises one event.
    // Refilling through BattleHp2Full restores the buffed maximum without any event.
    ClearEvents();
    p.RefreshBattleHp(-100000, false);
    EXPECT_EQ(p.GetCurBattleHp(), 0);
    EXPECT_EQ(events(), Strings{"8"});
    ClearEvents();
    p.BattleHp2Full();
    EXPECT_FLOAT_EQ(p.GetCurBattleHp(), p.BattleMaxHp());
    EXPECT_TRUE(events().empty());
}

// The cases share one player and run in order, which is why the second attack buff expects a count
// of 2.
TEST_F(BattleRunTest, EachBuffKindHasItsEffect) {
    PlayerModel& p = NewPlayer();
    struct Case {
        int32_t buffId;
        Strings events;
        int32_t stored;  // count afterwards, -1 when not stored
    };
    // Healing at full health still raises its event. The maximum-health buff raises two, first for
    // the buff and then for the health that grows with it. Heal and gold act at once and leave no
    // entry in the buff list.
    const Case cases[] = {
        {kHealBuff, {"8"}, -1},      {kMaxHpBuff, {"10:2", "8"}, 1}, {kAttackBuff, {"10:3"}, 1},
        {kAttackBuff, {"10:3"}, 2},  {kGoldBuff, {"1900"}, -1},      {kAirmanBuff, {"9:1101"}, 1},
        {kShieldBuff, {"10:16"}, 1},
    };
    const int32_t gold = p.GetBasicInfo().gold;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.buffId);
        ClearEvents();
        p.RefreshBattleBuffList(c.buffId, false);
        EXPECT_EQ(events(), c.events);
        const auto buffs = p.GetCurBattleBuffList();
        EXPECT_EQ(buffs.contains(c.buffId) ? buffs.at(c.buffId) : -1, c.stored);
    }
    // Compared with the gold from before the loop, so the 500 has to come from the single gold
    // case and no other buff may pay.
    EXPECT_EQ(p.GetBasicInfo().gold, gold + 500);

    // An id without a table row is logged and dropped: no event, and no entry that later lookups
    // could trip over.
    ClearEvents();
    p.RefreshBattleBuffList(99, false);
    EXPECT_TRUE(events().empty());
    EXPECT_FALSE(p.GetCurBattleBuffList().contains(99));
    EXPECT_EQ(CountLog(engine::LogLevel::Error, "there is no buff 99"), 1);
}

// Taking a shield while one is up raises nothing and leaves the flag at 1. Passing true breaks it:
// the entry stays with value 0, so the next one counts as new and raises the event again.
TEST_F(BattleRunTest, TeamShieldIsAFlagThatCanBeTakenAgainAfterItBroke) {
    PlayerModel& p = NewPlayer();
    p.RefreshBattleBuffList(kShieldBuff, false);
    p.RefreshBattleBuffList(kShieldBuff, false);
    EXPECT_EQ(events(), Strings{"10:16"});
    p.RefreshBattleBuffList(kShieldBuff, true);
    EXPECT_EQ(p.GetCurBattleBuffList().at(kShieldBuff), 0);
    ClearEvents();
    p.RefreshBattleBuffList(kShieldBuff, false);
    EXPECT_EQ(events(), Strings{"10:16"});
    EXPECT_EQ(p.GetCurBattleBuffList().at(kShieldBuff), 1);
}

// Two joined and three are removed, so the third removal meets a 0 and leaves it. Removing a
// soldier who never joined must not create an entry.
TEST_F(BattleRunTest, SquadCountsNeverGoBelowZero) {
    PlayerModel& p = NewPlayer();
    p.RefreshBattleSquadList(1003);
    p.RefreshBattleSquadList(1003);
    EXPECT_EQ(events(), (Strings{"9:1003", "9:1003"}));
    for (int i = 0; i < 3; ++i) p.ReduceBattleSquadList(1003);
    p.ReduceBattleSquadList(1004);
    EXPECT_EQ(p.GetCurBattleSquadList().at(1003), 0);
    EXPECT_FALSE(p.GetCurBattleSquadList().contains(1004));
}

// Joined at level 3, the soldier is still there at 7 after four wins; the fifth win, to level 8,
// ends the trial. The squad entry stays with a count of 0.
TEST_F(BattleRunTest, PremiumTrialLeavesFiveLevelsAfterItJoined) {
    PlayerModel& p = NewPlayer();
    AdvanceTo(2, 3);
    p.RefreshBattleSquadList(1010);
    p.RefreshCurUsingTestPreSoldierId(true, 1010);
    AdvanceTo(2, 7);
    EXPECT_EQ(p.GetCurTestPremiumSoldierId(), 1010);
    EXPECT_EQ(p.GetCurBattleSquadList().at(1010), 1);
    p.RefreshCurLvl();
    EXPECT_TRUE(p.CanPremiumChooseAgain());
    EXPECT_EQ(p.GetCurBattleSquadList().at(1010), 0);
}

// Five levels from 22 would be 27, beyond the last level 24. The restart at level 0 therefore ends
// the trial after three wins, although the rest of the run is kept there.
TEST_F(BattleRunTest, PremiumTrialOfTheLastChapterLeavesWhenTheChapterStartsOver) {
    PlayerModel& p = NewPlayer();
    AdvanceTo(chapters(), 22);
    p.RefreshBattleSquadList(1011);
    p.RefreshCurUsingTestPreSoldierId(true, 1011);
    AdvanceTo(chapters(), 24);
    EXPECT_EQ(p.GetCurTestPremiumSoldierId(), 1011);
    p.RefreshCurLvl();
    EXPECT_EQ(p.GetCurLvl(), 0);
    EXPECT_TRUE(p.CanPremiumChooseAgain());
    EXPECT_EQ(p.GetCurBattleSquadList().at(1011), 0);
}

// Levels 1, 6 and 11 carry an offer here; for the others tried, -1 means none. Asking again gives
// the same soldier until the player's own level moves, whatever level is passed in.
TEST_F(BattleRunTest, AdTrialSoldierIsChosenOncePerLevel) {
    PlayerModel& p = NewPlayer();
    for (int32_t level : {0, 2, 5, 25}) EXPECT_EQ(p.GetCurBattleTestAdSoldier(level), -1);
    const int32_t first = p.GetCurBattleTestAdSoldier(1);
    ASSERT_NE(first, -1);
    // A locked premium soldier while there is one.
    EXPECT_EQ(SoldierCtr::Instance().GetSoldierCfgById(first)->unlockType, 16);
    EXPECT_EQ(p.GetCurBattleTestAdSoldier(1), first);
    EXPECT_EQ(p.GetCurBattleTestAdSoldier(6), first);  // the saved level has not moved

    // On a later level another soldier is offered where one is left to offer.
    for (int round = 0; round < 10; ++round) {
        // Ten wins lead from 1-0 to 2-8, so the offers are also renewed across a chapter change.
        p.RefreshCurLvl();
        // The second element holds the soldier last offered. It is read before the next call,
        // which replaces it.
        const int32_t previous = SavedField<std::vector<int32_t>>(p, "battleAdTestSoldierId")[1];
        const int32_t next = p.GetCurBattleTestAdSoldier(6);
        EXPECT_NE(next, previous);
        EXPECT_EQ(p.GetCurBattleTestAdSoldier(11), next);
    }
}

}  // namespace
}  // namespace player_test
