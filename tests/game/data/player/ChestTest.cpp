// Reward chests: the four slots, the unlock timer, the instant-open way, the contents drawn by
// chapter and quality, and the items they are handed out as.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/data/ItemModel.h"
#include "core/data/RewardChestInfo.h"
#include "core/data/SoldierCtr.h"
#include "engine/math/Random.h"
#include "game/data/player/PlayerTest.h"

namespace player_test {
namespace {

using Strings = std::vector<std::string>;

// Opens reward chests in two ways: those the player keeps in slots, and loose ones built with slot
// -1 to look at the contents alone. An opening leaves a pair in rewardWindows, the reward list and
// the chest type, with the gold first in the list and the soldier chips after it. Slot and timer
// tests go through the player's calls and move the clock with SetNow. Tests of the contents first
// narrow the draw by rewriting the weights in the configuration, which has to happen before the
// chest is opened.
class ChestTest : public PlayerTest {
protected:
    // Keeps the order of the player's list, so comparing the result checks the sorting along with
    // the slots in use.
    std::vector<int32_t> Slots() {
        std::vector<int32_t> slots;
        for (const auto& chest : player().GetAllChestInfo()) slots.push_back(chest->Pos());
        return slots;
    }
    // Puts every quality draw of both chest kinds on one 0-based quality.
    void DrawOnly(int32_t quality) {
        // One weight for each quality from 0 to 5. With a single positive weight the random draw
        // has one possible result.
        std::vector<int32_t> weights(6, 0);
        weights[static_cast<size_t>(quality)] = 10;
        config().Table_Constvar[0]->silverChestCardAtt = weights;
        config().Table_Constvar[0]->goldChestCardAtt = weights;
    }
    // The chips of an opened chest: everything after the gold.
    static std::vector<ItemModel> Chips(const std::vector<ItemModel>& rewards) {
        // Needs at least the gold entry; a list of gold alone gives no chips.
        return {rewards.begin() + 1, rewards.end()};
    }
    static int32_t SoldierOfChip(int32_t chipId) {
        return SoldierCtr::Instance().GetSoldierBasicInfoByChip(chipId)->Id();
    }
    static int32_t ChipOf(int32_t soldierId) {
        return SoldierCtr::Instance().GetSoldierModelById(soldierId)->ChipId();
    }
    // Adds up the amounts, not the entries, so it does not matter how picks were merged.
    static int32_t ChipCount(const std::vector<ItemModel>& rewards) {
        int32_t sum = 0;
        for (const ItemModel& item : Chips(rewards)) sum += item.Num();
        return sum;
    }
};

// AddChestInfo answers true when all slots are taken and false when the chest was stored; a
// refused chest raises no event.
TEST_F(ChestTest, ChestsTakeTheLowestFreeSlotAndStaySorted) {
    PlayerModel& p = NewPlayer();
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(p.AddChestInfo(i % 2));
    EXPECT_EQ(events(), (Strings(4, "1201")));
    ClearEvents();
    EXPECT_TRUE(p.AddChestInfo(0));  // full
    EXPECT_TRUE(events().empty());

    // Slots freed in the order 1, 2: the next chests arrive in 1 then 2, and the list stays 0..3.
    p.OpenChestDirectly(1);
    p.OpenChestDirectly(2);
    EXPECT_EQ(Slots(), (std::vector<int32_t>{0, 3}));
    EXPECT_FALSE(p.AddChestInfo(1));
    EXPECT_EQ(Slots(), (std::vector<int32_t>{0, 1, 3}));
    EXPECT_FALSE(p.AddChestInfo(1));
    EXPECT_EQ(Slots(), (std::vector<int32_t>{0, 1, 2, 3}));
    // The first chest in slot 2 was of type 0, so type 1 shows that this is the newly added one.
    EXPECT_EQ(p.GetChestInfoByIndex(2)->Type(), 1);
    EXPECT_EQ(p.GetChestInfoByIndex(2)->Chpater(), 1);
}

// Without a started timer OpenChest does nothing. Once started, the unlock time is fixed and
// inclusive: a silver chest is still closed after 899 seconds and opens at 900.
TEST_F(ChestTest, ChestsOpenWhenTheirTimeHasCome) {
    PlayerModel& p = NewPlayer();
    p.AddChestInfo(0);
    p.AddChestInfo(1);
    const int32_t gold = p.GetBasicInfo().gold;
    ClearEvents();
    p.OpenChest(0);
    EXPECT_TRUE(rewardWindows.empty());
    EXPECT_EQ(p.GetBasicInfo().gold, gold);
    EXPECT_EQ(Slots().size(), 2u);

    p.BeginOpenChest(0);
    // The gold chest still gets its own target time, one hour ahead, though it is not the one
    // counted as opening.
    p.BeginOpenChest(1);  // a second timer; the opening chest stays the first
    const auto silver = p.GetChestInfoByIndex(0);
    EXPECT_EQ(silver->TgtTime(), kStartStamp + 900);
    EXPECT_EQ(p.GetChestInfoByIndex(1)->TgtTime(), kStartStamp + 3600);
    EXPECT_EQ(p.GetCurOpenChestNum(), 1);
    // Starting again 100 seconds later must not push the target to 1000 seconds.
    SetNow(kStartStamp + 100);
    p.BeginOpenChest(0);
    EXPECT_EQ(silver->TgtTime(), kStartStamp + 900);

    SetNow(kStartStamp + 899);
    p.OpenChest(0);
    EXPECT_TRUE(rewardWindows.empty());
    SetNow(kStartStamp + 900);
    p.OpenChest(0);
    ASSERT_EQ(rewardWindows.size(), 1u);
    EXPECT_EQ(rewardWindows[0].second, 0);
    // The gold shown in the window is the gold paid out, once.
    EXPECT_EQ(p.GetBasicInfo().gold, gold + rewardWindows[0].first[0].Num());
    EXPECT_EQ(Slots(), std::vector<int32_t>{1});
    // The chest in slot 1 has a running timer but does not move up to be the opening one.
    EXPECT_EQ(p.GetCurOpenChestNum(), 0);
    EXPECT_EQ(events().back(), "1201");
}

// -1 means that no way has been drawn; a draw gives 0 or 1 and then holds.
TEST_F(ChestTest, InstantOpenWayIsDrawnOncePerSlot) {
    PlayerModel& p = NewPlayer();
    p.AddChestInfo(0);
    const auto chest = p.GetChestInfoByIndex(0);
    EXPECT_EQ(p.GetInstChestOpenWay(chest), -1);
    p.AddChestInstOpenWay(chest);
    const int32_t way = p.GetInstChestOpenWay(chest);
    EXPECT_TRUE(way == 0 || way == 1);
    // Repeated many times because a single new draw could land on the same value by chance.
    for (int i = 0; i < 20; ++i) p.AddChestInstOpenWay(chest);
    EXPECT_EQ(p.GetInstChestOpenWay(chest), way);

    // A timer opening keeps the slot's way for the next chest; an instant opening clears it.
    p.BeginOpenChest(0);
    SetNow(kStartStamp + 900);
    p.OpenChest(0);
    // The new chest takes slot 0 again and finds the old way there, since ways are stored by slot
    // and not by chest.
    p.AddChestInfo(0);
    EXPECT_EQ(p.GetInstChestOpenWay(p.GetChestInfoByIndex(0)), way);
    p.OpenChestDirectly(0);
    p.AddChestInfo(0);
    EXPECT_EQ(p.GetInstChestOpenWay(p.GetChestInfoByIndex(0)), -1);

    // A chest the player does not hold: the same numbers are no membership.
    const auto stranger = std::make_shared<RewardChestInfo>(0, 1, 0);
    EXPECT_EQ(p.GetInstChestOpenWay(stranger), -1);
    p.AddChestInstOpenWay(stranger);
    EXPECT_EQ(CountLog(engine::LogLevel::Error, "并不包含这个宝箱"), 2);
}

// Slots 2 and 3 exist but are empty, while 7 and -1 lie outside the range; each of the five calls
// logs one error and returns before touching the chest in slot 0.
TEST_F(ChestTest, OperationsOnEmptySlotsChangeNothing) {
    PlayerModel& p = NewPlayer();
    p.AddChestInfo(0);
    ClearEvents();
    p.BeginOpenChest(2);
    p.OpenChest(2);
    p.OpenChestDirectly(3);
    p.OpenChestDirectly(7);
    p.OpenChestDirectly(-1);
    EXPECT_EQ(CountLog(engine::LogLevel::Error, "empty chest slot"), 5);
    EXPECT_TRUE(events().empty());
    EXPECT_TRUE(rewardWindows.empty());
    EXPECT_EQ(Slots(), std::vector<int32_t>{0});
    EXPECT_EQ(p.GetCurOpenChestNum(), 0);
}

// The first chest marked as opening stays so until that same chest is released. Neither marking
// nor releasing another one replaces it.
TEST_F(ChestTest, OpeningChestFollowsItsSlot) {
    PlayerModel& p = NewPlayer();
    p.AddChestInfo(0);
    p.AddChestInfo(0);
    const auto first = p.GetChestInfoByIndex(0), second = p.GetChestInfoByIndex(1);
    p.RefreshOpeningChestNum(second, true);
    p.RefreshOpeningChestNum(first, true);
    EXPECT_EQ(p.GetCurOpenChestNum(), 1);
    p.RefreshOpeningChestNum(first, false);  // another slot: kept
    EXPECT_EQ(p.GetCurOpenChestNum(), 1);
    p.RefreshOpeningChestNum(second, false);
    EXPECT_EQ(p.GetCurOpenChestNum(), 0);
}

TEST_F(ChestTest, GoldComesFromTheRowAfterTheChestsChapter) {
    NewPlayer();
    const auto& chapters = config().Table_Chapter;
    const auto last = static_cast<int32_t>(chapters.size());
    struct Case {
        int32_t chapter;
        int32_t type;
        int32_t gold;
    };
    // The table is read from index 0 while chapters count from 1, so chapters[1] is the row of
    // chapter 2 and pays for a chest of chapter 1. Type 2 takes its gold from the gold chest's
    // column, as type 1 does.
    const Case cases[] = {
        {1, 0, chapters[1]->silverChestCash},
        {5, 1, chapters[5]->goldChestCash},
        {last - 1, 2, chapters[static_cast<size_t>(last - 1)]->goldChestCash},
        // The last chapter has no row after its own: its own, the last, stands in.
        {last, 0, chapters.back()->silverChestCash},
        {last, 1, chapters.back()->goldChestCash},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chapter);
        // The static lookup and a real opening have to agree on the amount.
        EXPECT_EQ(RewardChestInfo::ChestCash(c.chapter, c.type), c.gold);
        RewardChestInfo(c.type, c.chapter, -1).OpenChestDirectly();
        EXPECT_EQ(rewardWindows.back().first[0].Id(), ItemModel::kGoldId);
        EXPECT_EQ(rewardWindows.back().first[0].Num(), c.gold);
        EXPECT_EQ(rewardWindows.back().second, c.type);
    }
}

TEST_F(ChestTest, GoldChestPicksDifferentSoldiersOfADrawnQuality) {
    PlayerModel& p = NewPlayer();
    const std::vector<int32_t> pool = RosterOfQuality(2);
    // Three different soldiers can only be picked from a pool of at least three.
    ASSERT_GE(pool.size(), 3u);
    DrawOnly(2);
    for (int run = 0; run < 20; ++run) {
        RewardChestInfo(1, 1, -1).OpenChestDirectly();
        const auto chips = Chips(rewardWindows.back().first);
        ASSERT_EQ(chips.size(), 3u);
        // A set drops repeats, so a size of 3 further down proves that the three chips belong to
        // different soldiers.
        std::set<int32_t> soldiers;
        for (const ItemModel& chip : chips) {
            EXPECT_GE(chip.Num(), 3);
            EXPECT_LE(chip.Num(), 6);
            EXPECT_EQ(chip.CurItemType(), ItemType::SoldierClip);
            soldiers.insert(SoldierOfChip(chip.Id()));
        }
        EXPECT_EQ(soldiers.size(), 3u);
        for (int32_t soldier : soldiers) {
            EXPECT_NE(std::find(pool.begin(), pool.end(), soldier), pool.end()) << soldier;
        }
    }
    // Everything granted reached the player.
    int32_t held = 0;
    // Adding up the pool is enough because every draw was held to this quality. The sums match
    // only if the player had none of these chips before.
    for (int32_t soldier : pool) held += p.GetItemNum(ChipOf(soldier));
    int32_t shown = 0;
    for (const auto& window : rewardWindows) shown += ChipCount(window.first);
    EXPECT_EQ(held, shown);
}

// A gold chest makes three picks of 3 to 6 chips. With one soldier to choose from, they all fall
// on him and become one entry of 9 to 18. A silver chest gives 6 to 10 in total.
TEST_F(ChestTest, PicksOfTheOnlySoldierOfAQualityMergeIntoOneReward) {
    NewPlayer();
    ASSERT_EQ(RosterOfQuality(4).size(), 1u);
    DrawOnly(4);
    for (int run = 0; run < 20; ++run) {
        RewardChestInfo(1, 1, -1).OpenChestDirectly();
        const auto chips = Chips(rewardWindows.back().first);
        ASSERT_EQ(chips.size(), 1u);
        EXPECT_EQ(chips[0].Id(), ChipOf(RosterOfQuality(4)[0]));
        EXPECT_GE(chips[0].Num(), 9);
        EXPECT_LE(chips[0].Num(), 18);
    }
    for (int run = 0; run < 20; ++run) {
        RewardChestInfo(0, 1, -1).OpenChestDirectly();
        const int32_t chips = ChipCount(rewardWindows.back().first);
        EXPECT_GE(chips, 6);
        EXPECT_LE(chips, 10);
    }
}

// A quality with nobody in it is skipped without that error. Weights that are all 0 allow no draw
// at all, and this is logged once for the chest, not once for each pick.
TEST_F(ChestTest, QualitiesWithoutSoldiersGiveGoldOnly) {
    NewPlayer();
    ASSERT_TRUE(RosterOfQuality(5).empty());
    DrawOnly(5);
    RewardChestInfo(1, 1, -1).OpenChestDirectly();
    EXPECT_EQ(rewardWindows.back().first.size(), 1u);

    config().Table_Constvar[0]->goldChestCardAtt = {0, 0, 0, 0, 0, 0};
    RewardChestInfo(1, 1, -1).OpenChestDirectly();
    EXPECT_EQ(rewardWindows.back().first.size(), 1u);
    EXPECT_EQ(CountLog(engine::LogLevel::Error, "no positive weight"), 1);
}

TEST_F(ChestTest, SeededDrawsRepeat) {
    NewPlayer();
    const auto open = [this] {
        // Set again inside the lambda so that both openings start from the same point of the
        // random sequence.
        engine::Random::SetSeed(77);
        RewardChestInfo(1, 3, -1).OpenChestDirectly();
        std::vector<std::pair<int32_t, int32_t>> rewards;
        for (const ItemModel& item : rewardWindows.back().first) {
            rewards.emplace_back(item.Id(), item.Num());
        }
        return rewards;
    };
    const auto first = open();
    EXPECT_EQ(open(), first);
    // Makes sure that at least one drawn chip was compared, since the gold alone does not depend
    // on the draw.
    EXPECT_GE(first.size(), 2u);
}

TEST_F(ChestTest, ItemModels) {
    NewPlayer();
    ItemModel gold(ItemModel::kGoldId, 10);
    EXPECT_EQ(gold.CurItemType(), ItemType::Res);
    EXPECT_FALSE(gold.Name().empty());
    EXPECT_EQ(gold.ImgRes(), "UISprite/PerkWindow/frame_rect_blue");
    // False takes away and true adds: 10 - 4 + 1 = 7.
    gold.RefreshItemNum(4, false);
    gold.RefreshItemNum(1, true);
    EXPECT_EQ(gold.Num(), 7);

    // An id that no table knows still makes an item, with type 0, an empty name and one logged
    // error.
    const ItemModel unknown(424242, 1);
    EXPECT_EQ(static_cast<int32_t>(unknown.CurItemType()), 0);
    EXPECT_TRUE(unknown.Name().empty());
    EXPECT_EQ(CountLog(engine::LogLevel::Error, "没有找到0这个语言的基础信息"), 1);

    // A type given by the caller is used as it is.
    const ItemModel guy(1201, 1, ItemType::BlueGuy);
    EXPECT_EQ(guy.CurItemType(), ItemType::BlueGuy);
    EXPECT_TRUE(guy.Name().empty());
}

}  // namespace
}  // namespace player_test
