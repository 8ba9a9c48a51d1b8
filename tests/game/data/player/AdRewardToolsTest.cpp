// The ad reward tools that read the current player: the ad gold by chapter and the premium
// trial soldier on offer.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/data/PlayerCtr.h"
#include "core/data/SoldierCtr.h"
#include "core/services/GameTools.h"
#include "game/data/player/PlayerTest.h"

namespace player_test {
namespace {

class AdRewardToolsTest : public PlayerTest {};

TEST_F(AdRewardToolsTest, AdGoldFollowsTheChapter) {
    PlayerModel& p = NewPlayer();
    const std::pair<int32_t, int32_t> cases[] = {{1, 1500}, {2, 2799}, {3, 4031},
                                                 {4, 5223}, {5, 6385}, {10, 11914}};
    for (const auto& [chapter, gold] : cases) {
        SavedField<int32_t>(p, "curChap") = chapter;
        EXPECT_EQ(GameTools::GetCurWatchAdGetGold(), gold) << "chapter " << chapter;
    }
}

TEST_F(AdRewardToolsTest, TrialChoiceOffersALockedPremiumSoldierAndCountsAWatchOnlyForBattle) {
    PlayerModel& p = NewPlayer();
    const auto premium = SoldierCtr::Instance().GetAllPremiumSoldier(true);
    ASSERT_FALSE(premium.empty());
    const auto isPremium = [&premium](int32_t id) {
        return std::any_of(premium.begin(), premium.end(),
                           [id](const auto& s) { return s->Id() == id; });
    };
    const int32_t offered = GameTools::GetCurTianJiangShenBingId(false);
    EXPECT_TRUE(isPremium(offered));
    EXPECT_EQ(p.GetPremiumSoldierWatchCount(offered), 0);

    const int32_t counted = GameTools::GetCurTianJiangShenBingId(true);
    EXPECT_TRUE(isPremium(counted));
    EXPECT_EQ(p.GetPremiumSoldierWatchCount(counted), 1);

    // The soldier to avoid never comes back while the pool has another one.
    for (int draw = 0; draw < 20; ++draw) {
        const int32_t other = GameTools::GetCurTianJiangShenBingIdNoCopy(offered);
        EXPECT_TRUE(isPremium(other));
        if (premium.size() > 1) {
            EXPECT_NE(other, offered);
        }
    }
}

}  // namespace
}  // namespace player_test
