// The soldier roster: which kinds it holds and in which order, their values by level, the unlock
// rules of types 15 and 16 and the roster queries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data/PlayerCtr.h"
#include "core/data/SoldierCtr.h"
#include "game/data/player/PlayerTest.h"

namespace player_test {
namespace {

using Strings = std::vector<std::string>;

// Adds short cuts to the models, the table rows and the player's progress. Changes to a row are
// made before NewPlayer, which builds the roster from the table.
class SoldierCtrTest : public PlayerTest {
protected:
    static std::vector<int32_t> Ids(const SoldierCtr::SoldierList& soldiers) {
        std::vector<int32_t> ids;
        for (const auto& s : soldiers) ids.push_back(s->Id());
        return ids;
    }
    // Gives null for an id outside the roster, even if the table has a row for it.
    static std::shared_ptr<SoldierModel> Model(int32_t id) {
        return SoldierCtr::Instance().GetSoldierModelById(id);
    }
    Table_Soldier& Row(int32_t id) {
        for (const auto& row : config().Table_Soldier) {
            if (row->id == id) return *row;
        }
        throw std::logic_error("no soldier " + std::to_string(id));
    }
    // Moves the player on one level at a time, as play does, so soldiers are refreshed along the
    // way. The target must lie ahead and be reached exactly, otherwise the loop doesn't end; cases
    // therefore have to be in ascending order.
    void AdvanceTo(int32_t chapter, int32_t level) {
        while (player().GetCurChap() != chapter || player().GetCurLvl() != level) {
            player().RefreshCurLvl();
        }
    }
};

TEST_F(SoldierCtrTest, RosterLeavesOutHiddenKindsAndKeepsTableOrder) {
    // Out of table order on purpose: the roster follows the table, not the ids.
    std::swap(config().Table_Soldier[1], config().Table_Soldier[4]);
    NewPlayer();
    std::vector<int32_t> expected;
    for (const auto& row : config().Table_Soldier) {
        // Repeats the roster rule on purpose, by type 4 and three single ids, so that a change to
        // the rule in SoldierCtr shows up here.
        const bool hidden =
            row->soldierType == 4 || row->id == 1009 || row->id == 1012 || row->id == 1201;
        if (!hidden) expected.push_back(row->id);
    }
    std::vector<int32_t> roster;
    for (const auto& [id, model] : SoldierCtr::Instance().GetAllSoldierModel())
        roster.push_back(id);
    EXPECT_EQ(roster, expected);
    // Fixed ids next to the computed list: these must stay out even if the table's types change.
    for (int32_t hidden : {1000, 1009, 1012, 1101, 1201}) {
        EXPECT_EQ(std::count(roster.begin(), roster.end(), hidden), 0) << hidden;
    }
    // Hidden from the roster only; the configuration lookup still finds the row.
    EXPECT_NE(SoldierCtr::Instance().GetSoldierCfgById(1201), nullptr);
}

TEST_F(SoldierCtrTest, ValuesFollowTheLevel) {
    PlayerModel& p = NewPlayer();
    const Table_Soldier& row = Row(1003);
    const auto model = Model(1003);
    EXPECT_EQ(model->Lvl(), 1);
    // Level n reads index n - 1 of the row's arrays. The old values hold those of the previous
    // level and are 0 before the first upgrade.
    EXPECT_EQ(model->Atk(), row.atk[0]);
    EXPECT_EQ(model->OldAtk(), 0);
    EXPECT_EQ(model->AtkSpd(), row.atkSpd[0]);
    EXPECT_EQ(model->CurNeedGold(), row.lvlupGold[0]);
    EXPECT_EQ(model->CurNeedChips(), row.lvlupChip[0]);
    EXPECT_EQ(model->MaxLvl(), static_cast<int32_t>(row.atkSpd.size()));
    EXPECT_EQ(model->Quality(), row.quality - 1);

    p.UpgradeSoldierLvl(1003);
    // The model fetched before the upgrade shows the new values: it is refreshed in place, not
    // replaced.
    EXPECT_EQ(model->OldAtk(), row.atk[0]);
    EXPECT_EQ(model->Atk(), row.atk[1]);
    EXPECT_EQ(model->OldAtkSpd(), row.atkSpd[0]);

    // At the last level the last costs stay; past it (a table that shrank) the attack is the
    // last level's and nothing more can be bought.
    const int32_t last = model->MaxLvl();
    // Writes the saved level directly, because UpgradeSoldierLvl stops at the maximum and could
    // never reach last + 5. Nothing is announced this way, so the model has to be refreshed by
    // hand before it is read.
    SavedField<engine::serial::Dictionary<int32_t, int32_t>>(p, "soldierLvls")[1003] = last;
    SoldierCtr::Instance().RefreshCertainSoldier(1003);
    EXPECT_EQ(model->CurNeedGold(), row.lvlupGold.back());
    SavedField<engine::serial::Dictionary<int32_t, int32_t>>(p, "soldierLvls")[1003] = last + 5;
    SoldierCtr::Instance().RefreshCertainSoldier(1003);
    EXPECT_EQ(model->Atk(), row.atk.back());
    EXPECT_EQ(model->AtkSpd(), row.atkSpd.back());
    EXPECT_EQ(model->CurNeedGold(), 0);
    EXPECT_EQ(model->CurNeedChips(), 0);
}

TEST_F(SoldierCtrTest, ChapterAndLevelUnlockType) {
    // unlockNum is chapter, then level, so 1004 opens at chapter 2, level 5.
    Row(1004).unlockNum = {2, 5};
    Row(1005).unlockNum = {2};  // one number: never
    Row(1006).unlockType = 7;   // an unknown type: never
    NewPlayer();
    struct Case {
        int32_t chapter, level;
        bool unlocked;
    };
    // Chapter 3 at level 0 counts as unlocked although 0 is below 5: a later chapter is enough,
    // and the level matters only within chapter 2.
    const Case cases[] = {{1, 1, false}, {2, 4, false}, {2, 5, true}, {2, 24, true}, {3, 0, true}};
    bool before = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.chapter) + "-" + std::to_string(c.level));
        AdvanceTo(c.chapter, c.level);
        EXPECT_EQ(Model(1004)->UnlockStatus(), c.unlocked);
        // The old status is the one before the latest refresh. At 2-5 it is still false while the
        // current one is true; by 2-24 both are true.
        EXPECT_EQ(Model(1004)->OldUnlockStatus(), before);
        before = c.unlocked;
        EXPECT_FALSE(Model(1005)->UnlockStatus());
        EXPECT_FALSE(Model(1006)->UnlockStatus());
    }
    EXPECT_TRUE(Model(1001)->UnlockStatus());  // type 1
}

TEST_F(SoldierCtrTest, PremiumUnlockTypeCountsAdWatches) {
    PlayerModel& p = NewPlayer();
    const auto model = Model(1010);
    ASSERT_EQ(Row(1010).unlockNum, std::vector<int32_t>{4});
    // The row asks for four watches, so three leave the soldier locked and the fourth unlocks it,
    // with the old status still false at that moment.
    for (int watch = 1; watch <= 3; ++watch) p.AddPremiumSoldierWatchCount(1010);
    EXPECT_FALSE(model->UnlockStatus());
    ClearEvents();
    p.AddPremiumSoldierWatchCount(1010);
    EXPECT_TRUE(model->UnlockStatus());
    EXPECT_FALSE(model->OldUnlockStatus());
    EXPECT_EQ(events(), (Strings{"200:1010", "1151:1010"}));
    // With true, premium soldiers that are already unlocked are left out, here 1010; with false,
    // all of them are listed.
    EXPECT_EQ(Ids(SoldierCtr::Instance().GetAllPremiumSoldier(true)),
              (std::vector<int32_t>{1011, 1015}));
    EXPECT_EQ(Ids(SoldierCtr::Instance().GetAllPremiumSoldier(false)),
              (std::vector<int32_t>{1010, 1011, 1015}));
}

TEST_F(SoldierCtrTest, Queries) {
    NewPlayer();
    SoldierCtr& ctr = SoldierCtr::Instance();
    // Chip ids are the soldier id plus 5000, so 6003 belongs to 1003. A chip whose soldier isn't
    // in the roster gives null.
    EXPECT_EQ(ctr.GetSoldierBasicInfoByChip(6003)->Id(), 1003);
    EXPECT_EQ(ctr.GetSoldierBasicInfoByChip(6009), nullptr);  // 1009 is not in the roster
    EXPECT_EQ(Ids(ctr.GetSoldierBasicInfoByQua(0)), (std::vector<int32_t>{1001, 1002}));
    // The result follows the order of the request and keeps repeats: asking for quality 0 twice
    // lists 1001 and 1002 twice.
    EXPECT_EQ(Ids(ctr.GetTgtQuaSoldiers({0, 4, 0})),
              (std::vector<int32_t>{1001, 1002, 1015, 1001, 1002}));
    EXPECT_EQ(Ids(ctr.GetUnlockSoldiers()), (std::vector<int32_t>{1001, 1002, 1003}));
    const auto locked = Ids(ctr.GetAllLockSoldier(false));
    EXPECT_EQ(std::count(locked.begin(), locked.end(), 1010), 0);
    // The flag decides whether premium soldiers are included; at the start 1010, 1011 and 1015 are
    // all locked, which makes the 3.
    EXPECT_EQ(Ids(ctr.GetAllLockSoldier(true)).size(), locked.size() + 3);
    EXPECT_FALSE(ctr.isAllPremiumSoldierUnlock());
    EXPECT_FALSE(ctr.isAllSoldierUnlock());

    ClearEvents();
    // 1009 has a table row but no model, so refreshing it logs an error and sends nothing.
    ctr.RefreshCertainSoldier(1009);
    EXPECT_EQ(CountLog(engine::LogLevel::Error, "There's no such id 1009 in soldierModelDic!"), 1);
    EXPECT_EQ(ctr.GetSoldierModelById(1009), nullptr);
    EXPECT_EQ(CountLog(engine::LogLevel::Error, "There's no such id 1009 in soldier Dic"), 1);
    EXPECT_TRUE(events().empty());
    ctr.RefreshAllSoldiers();
    // One event per soldier, in roster order, so the first one names 1001.
    EXPECT_EQ(events().size(), ctr.GetAllSoldierModel().size());
    EXPECT_EQ(events().front(), "1151:1001");
}

TEST_F(SoldierCtrTest, WithoutPremiumSoldiersAllPremiumSoldiersAreUnlocked) {
    // Turns type 16, the one unlocked by watching ads, into type 1 before the roster is built.
    for (const auto& row : config().Table_Soldier) {
        if (row->unlockType == 16) row->unlockType = 1;
    }
    NewPlayer();
    // With no premium soldier at all the answer is true, so true doesn't mean that one exists.
    EXPECT_TRUE(SoldierCtr::Instance().isAllPremiumSoldierUnlock());
    EXPECT_TRUE(SoldierCtr::Instance().GetAllPremiumSoldier(false).empty());
}

}  // namespace
}  // namespace player_test
