// The level loop in the real game, played as a player plays it: a new player clears chapter 1
// (its shop stop, then its fighting level through victory, boarding and the plain reward) and
// lands in chapter 2, which a restart keeps; the fifth level of chapter 2 pays its milestone and
// stores its chest in a slot of the chapter page; a beaten squad revives by video and fights the
// same level again, or gives up and goes back to the chapter page with its level kept.
#include "scenario/LevelLoopScenarioTest.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/data/ConfigReader.h"
#include "core/data/RewardChestInfo.h"
#include "engine/math/Random.h"

namespace {

constexpr uint32_t kSeed = 20270103;

class LevelLoopTest : public LevelLoopScenarioTest {
protected:
    static float GoldFac(int32_t chapter) {
        return ConfigReader::configData->Table_Chapter.at(static_cast<size_t>(chapter - 1))
            ->GoldFac();
    }
    // Plays a shop stop: nothing to fight, so the squad walks into the finish zone and the next
    // level follows.
    void PlayShopStop() {
        const int32_t level = Player().GetCurLvl();
        for (int frame = 0; frame < 60 * 60 && Player().GetCurLvl() == level; frame += 20) {
            TakeAllOnOffer();
            LevelPilot::Steer(19);
            Frames(20);
        }
        ASSERT_NE(Player().GetCurLvl(), level) << "the shop stop did not end";
        WaitForBattle();
    }
    // Grants every video the game asks for.
    void GrantVideos() {
        host().SetAnswer("IsRewardReady", true);
        host().OnCall("PlayRewardAd",
                      {{"ShowRewardEvent", ""}, {"RewardAdEndPlay", ""}, {"CloseRewardEvent", ""}});
    }
};

TEST_F(LevelLoopTest, ANewPlayerClearsChapterOneAndTheSaveKeepsChapterTwo) {
    Boot();
    engine::Random::SetSeed(kSeed);
    ASSERT_EQ(Player().GetCurChap(), 1);
    ASSERT_EQ(Player().GetCurLvl(), 0);
    Launch();
    PlayShopStop();
    ASSERT_EQ(Player().GetCurLvl(), 1);

    ASSERT_EQ(PlayToEnd(), End::Result);
    EXPECT_EQ(victories_, std::vector<bool>{true}) << "one victory banner, over the helicopter";

    const int32_t coins = Battle()->CurrentGoldCount();
    const int32_t goldBefore = Player().GetBasicInfo().gold;
    TakePlainReward();
    EXPECT_EQ(Player().GetBasicInfo().gold - goldBefore,
              static_cast<int32_t>(std::floor(GoldFac(1) * static_cast<float>(coins / 3))));
    EXPECT_EQ(Player().GetCurChap(), 2);
    EXPECT_EQ(Player().GetCurLvl(), 0);
    WaitForBattle();
    EXPECT_EQ(Battle()->CurrentChap, 2);
    EXPECT_EQ(Battle()->CurrentLevel, 0);

    Quit();
    Boot();
    EXPECT_EQ(Player().GetCurChap(), 2);
    EXPECT_EQ(Player().GetCurLvl(), 0);
}

TEST_F(LevelLoopTest, TheFifthLevelOfAChapterPaysItsMilestoneAndStoresItsChest) {
    Boot();
    while (Player().GetCurChap() < 2 || Player().GetCurLvl() < 4) Player().RefreshCurLvl();
    for (const int32_t kind : {1002, 1003, 1006, 1007, 1011}) Player().RefreshBattleSquadList(kind);
    const size_t chests = Player().GetAllChestInfo().size();
    Frames(2);
    engine::Random::SetSeed(kSeed);
    Launch();
    ASSERT_EQ(PlayToEnd(), End::Milestone);
    EXPECT_EQ(Player().GetCurLvl(), 5);
    ASSERT_EQ(Player().GetAllChestInfo().size(), chests + 1);
    const int32_t slot = Player().GetAllChestInfo().back()->Pos();

    Tap(Named(WindowName::FiveResultWindow, "Btn_Normal"));
    Frames(30);
    EXPECT_EQ(Battle(), nullptr);
    ASSERT_TRUE(Visible("ToBattleWindow"));
    const engine::Transform* slots = View(WindowName::ToBattleWindow)->Find("LowerPart/Rewards");
    ASSERT_NE(slots, nullptr);
    // A slot that holds a chest shows its picture, not the empty marker.
    const engine::Transform& shown = *slots->GetChild(slot);
    EXPECT_TRUE(shown.GetChild(0)->gameObject().activeSelf());
    EXPECT_FALSE(shown.GetChild(1)->gameObject().activeSelf());
}

TEST_F(LevelLoopTest, ABeatenSquadRevivesByVideoOrGivesUpWithItsLevelKept) {
    Boot();
    while (Player().GetCurChap() < 2 || Player().GetCurLvl() < 1) Player().RefreshCurLvl();
    Frames(2);
    engine::Random::SetSeed(kSeed);
    Launch();
    // One hit is enough now.
    Player().RefreshBattleHp(1.0f - Player().GetCurBattleHp(), false);
    ASSERT_TRUE(Charge());
    EXPECT_EQ(Player().GetCurBattleHp(), Player().BattleMaxHp());

    // The first card's video revives: its soldier joins and the same level is built again.
    GrantVideos();
    const auto squadBefore = Player().GetCurBattleSquadList();
    int before = 0;
    for (const auto& [id, count] : squadBefore) before += count;
    const engine::Transform* cards =
        View(WindowName::FailedResultWindow)->Find("MainPanel/SelectRwd");
    ASSERT_TRUE(cards && cards->childCount() > 0) << "no soldier card";
    Tap(PathOf(*WidgetLookup::FindNamed(*cards->GetChild(0), "Bg")));
    Frames(10);
    int after = 0;
    for (const auto& [id, count] : Player().GetCurBattleSquadList()) after += count;
    EXPECT_EQ(after, before + 1);
    WaitForBattle();
    EXPECT_EQ(Battle()->CurrentChap, 2);
    EXPECT_EQ(Battle()->CurrentLevel, 1);
    EXPECT_EQ(Player().GetCurBattleHp(), Player().BattleMaxHp());

    // Beaten again, the squad gives up: back to the chapter page, level kept, health full.
    Player().RefreshBattleHp(1.0f - Player().GetCurBattleHp(), false);
    ASSERT_TRUE(Charge());
    Tap(Named(WindowName::FailedResultWindow, "Btn_Return"));
    Frames(30);
    EXPECT_EQ(Battle(), nullptr);
    EXPECT_TRUE(Visible("ToBattleWindow"));
    EXPECT_EQ(Player().GetCurChap(), 2);
    EXPECT_EQ(Player().GetCurLvl(), 1);
    EXPECT_EQ(Player().GetCurBattleHp(), Player().BattleMaxHp());
    int kept = 0;
    for (const auto& [id, count] : Player().GetCurBattleSquadList()) kept += count;
    EXPECT_EQ(kept, after);
}

}  // namespace
