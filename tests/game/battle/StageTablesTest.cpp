// The shipped level tables fit the stage content and what the battle reads from them: four
// level plans with an entry per level, shop stops at the same levels in every plan, picks the
// finish zone knows; a Table_Star row offering a size for every difficulty a plan names, group
// counts the map blocks can hold; enemy rows with a value per chapter and no zero divisor; loot
// of known pick-up kinds.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/data/ConfigData.h"
#include "game/data/player/PlayerTest.h"

namespace {

constexpr size_t kPlans = 4;
constexpr size_t kLevelsPerChapter = 25;
constexpr int kTutorialDifficulty = 7;
constexpr int kTutorialSize = 3;
// Cell blocks ("groups") of map sizes 1 to 5: one enemy group each per pass.
constexpr int kBlocks[] = {6, 4, 10, 10, 10};

class StageTablesTest : public player_test::PlayerTest {
protected:
    static const std::vector<int32_t>& Column(const Table_Star& row, int mapSize) {
        const std::vector<int32_t>* columns[] = {&row.map1, &row.map2, &row.map3, &row.map4,
                                                 &row.map5};
        return *columns[mapSize - 1];
    }
    static bool Offers(const Table_Star& row, int mapSize) { return Column(row, mapSize)[0] != 0; }

    std::set<int> NamedDifficulties() {
        std::set<int> named{kTutorialDifficulty};
        for (const auto& plan : config().Table_LevelRevise) {
            named.insert(plan->creepNum.begin(), plan->creepNum.end());
        }
        named.erase(0);
        return named;
    }
};

TEST_F(StageTablesTest, LevelPlansCoverEveryLevelWithShopStopsInStep) {
    const auto& plans = config().Table_LevelRevise;
    ASSERT_GE(plans.size(), kPlans);
    for (const auto& plan : plans) {
        ASSERT_GE(plan->creepNum.size(), kLevelsPerChapter) << plan->id;
        ASSERT_GE(plan->interType.size(), kLevelsPerChapter) << plan->id;
        ASSERT_GE(plan->hpRevise.size(), kLevelsPerChapter) << plan->id;
        for (size_t level = 0; level < kLevelsPerChapter; ++level) {
            EXPECT_EQ(plan->creepNum[level] == 0, level % 5 == 0) << plan->id << " level " << level;
            const int pick = plan->interType[level];
            EXPECT_TRUE(pick == 0 || pick == 1 || pick == 4) << plan->id << " level " << level;
            EXPECT_GE(plan->creepNum[level], 0) << plan->id << " level " << level;
        }
    }
}

TEST_F(StageTablesTest, EveryNamedDifficultyOffersSizesTheMapsCanHold) {
    for (int d : NamedDifficulties()) {
        ASSERT_LE(static_cast<size_t>(d), config().Table_Star.size()) << "difficulty " << d;
        const Table_Star& row = *config().Table_Star[static_cast<size_t>(d - 1)];
        ASSERT_EQ(row.mstGroup.size(), 2u);
        EXPECT_LE(row.mstGroup[0], row.mstGroup[1]) << "difficulty " << d;
        if (d >= 8) {
            // Hard levels draw sizes 1 to 3 and read their enemy count from map1.
            EXPECT_NE(row.map1[0], 0) << "difficulty " << d;
            continue;
        }
        int offered = 0;
        for (int size = 1; size <= 5; ++size) {
            const std::vector<int32_t>& range = Column(row, size);
            ASSERT_EQ(range.size(), 2u);
            EXPECT_LE(range[0], range[1]) << "difficulty " << d << " size " << size;
            if (!Offers(row, size)) continue;
            ++offered;
            EXPECT_NE(size, 1) << "difficulty " << d << ": size 1 loses groups to its edges";
            EXPECT_LE(row.mstGroup[1], kBlocks[size - 1]) << "difficulty " << d << " size " << size;
        }
        EXPECT_GE(offered, 1) << "difficulty " << d;
        if (d == kTutorialDifficulty) {
            EXPECT_EQ(offered, 1);
            EXPECT_TRUE(Offers(row, kTutorialSize));
        }
    }
}

TEST_F(StageTablesTest, EnemyRowsHoldAValuePerChapterAndNoZeroDivisor) {
    const size_t chapters = config().Table_Chapter.size();
    for (int id = 2001; id <= 2007; ++id) {
        const auto& rows = config().Table_Monster;
        const auto it =
            std::find_if(rows.begin(), rows.end(), [id](const auto& row) { return row->id == id; });
        ASSERT_NE(it, rows.end()) << id;
        const Table_Monster& row = **it;
        for (const size_t n : {row.atk.size(), row.hp.size(), row.speed.size(), row.param.size()}) {
            EXPECT_GE(n, chapters) << id;
        }
        // A non-zero first entry makes the attack period 1 / param of every chapter.
        if (row.param[0] == 0.0f) continue;
        for (float p : row.param) EXPECT_GT(p, 0.0f) << id;
    }
}

TEST_F(StageTablesTest, LootCaseDropsKnownPickUpKinds) {
    ASSERT_FALSE(config().Table_Loot_Item.empty());
    const Table_Loot_Item& loot = *config().Table_Loot_Item[0];
    ASSERT_EQ(loot.minNum.size(), loot.itemNum.size());
    ASSERT_EQ(loot.maxNum.size(), loot.itemNum.size());
    for (size_t i = 0; i < loot.itemNum.size(); ++i) {
        EXPECT_GE(loot.itemNum[i], 1020);
        EXPECT_LE(loot.itemNum[i], 1029);
        EXPECT_LE(loot.minNum[i], loot.maxNum[i]) << loot.itemNum[i];
    }
}

}  // namespace
