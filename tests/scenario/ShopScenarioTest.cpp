// The in-battle shops and the picks of one of three in the real game, played as a player plays
// them: chapter 2's first shop stop sells soldiers (who join the squad and its formation, shown
// by the reinforcement show) and buffs (which reach the units) for gold, charged once, and for a
// video granted once even when its end is reported twice, and leaving it goes on to the next
// level; the sixth level's shop stop has the soldier shop alone; after the victories whose level
// plan names a pick, the pick of one of three opens and grants the picked soldier or buff once.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "battle/map/ShopArea.h"
#include "battle/units/BuffData.h"
#include "battle/units/IndividualAttribute.h"
#include "core/data/ConfigReader.h"
#include "core/data/L.h"
#include "core/data/SoldierCtr.h"
#include "engine/app/Application.h"
#include "engine/math/Random.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIAutomation.h"
#include "platform/ThirdSdkLog.h"
#include "scenario/LevelLoopScenarioTest.h"
#include "ui/screens/RogueOfferValue.h"

namespace {

constexpr uint32_t kSeed = 20270115;
constexpr int32_t kBuffShop = 0;
constexpr int32_t kSoldierShop = 1;
// The level plan (row of Table_LevelRevise) whose levels 1 and 2 end with the soldier pick and
// the buff pick.
constexpr int32_t kPickPlan = 0;
constexpr const char* kWindow = "RogueChooseWindow";

class ShopScenarioTest : public LevelLoopScenarioTest {
protected:
    // Boots a new player and launches level `level` of chapter 2 with `gold` in the purse and, for
    // the fights, a squad beside the hero.
    void LaunchChapterTwo(int32_t level, int32_t gold, bool squad = false) {
        Boot();
        while (Player().GetCurChap() < 2 || Player().GetCurLvl() < level) Player().RefreshCurLvl();
        Player().ConsumeRes(ResourcesType::Gold, Gold(), false);
        Player().AddRes(ResourcesType::Gold, gold);
        if (squad) {
            for (const int32_t kind : {1002, 1003, 1006, 1007, 1011}) {
                Player().RefreshBattleSquadList(kind);
            }
        }
        Frames(2);
        engine::Random::SetSeed(kSeed);
        Launch();
    }
    static std::vector<ShopArea*> Shops() {
        std::vector<ShopArea*> shops;
        engine::World::Current().FindObject([&shops](const engine::GameObject& object) {
            if (auto* shop = object.GetComponent<ShopArea>()) shops.push_back(shop);
            return false;
        });
        return shops;
    }
    // Walks the squad onto the shop of `shopType` until its window shows.
    void WalkIntoShop(int32_t shopType) {
        const std::vector<ShopArea*> shops = Shops();
        const auto shop = std::find_if(shops.begin(), shops.end(),
                                       [shopType](ShopArea* s) { return s->shopType == shopType; });
        ASSERT_NE(shop, shops.end()) << "no shop of type " << shopType;
        const engine::Vector3 target = (*shop)->transform().position();
        for (int frame = 0; frame < 30 * 60 && !Visible(kWindow); frame += 20) {
            LevelPilot::PressTowards(target, 19);
            Frames(20);
        }
        ASSERT_TRUE(Visible(kWindow)) << "the shop of type " << shopType << " did not open";
        Frames(5);
    }
    static engine::Transform& Bg(int slot) {
        engine::Transform* cards =
            View(WindowName::RogueChooseWindow)->Find("MainPanel/PanelPart/SelectRwd");
        return *cards->GetChild(slot)->Find("Bg");
    }
    // A tap on the card of `slot`, aimed at the object: the shop's cards share one name.
    void TapSlot(int slot) {
        ASSERT_TRUE(engine::UIAutomation::Tap(Bg(slot).gameObject()));
        Frames(1);
    }
    static std::string Title() {
        return View(WindowName::RogueChooseWindow)
            ->Find("MainPanel/Header/Text-TitleText")
            ->GetComponent<engine::Text>()
            ->text();
    }
    static int SquadUnits() {
        return static_cast<int>(
            BattleObjectManager::TryGet()->GetSoldier(BattleArray::Blue).size());
    }
    static int32_t Gold() { return Player().GetBasicInfo().gold; }
    // The units of every kind, or the stacks of every buff, the battle run holds.
    static int32_t Total(const engine::serial::Dictionary<int32_t, int32_t>& counts) {
        int32_t total = 0;
        for (const auto& entry : counts) total += entry.second;
        return total;
    }
    static int32_t SquadCount(int32_t id) {
        const auto squad = Player().GetCurBattleSquadList();
        return squad.contains(id) ? squad.at(id) : 0;
    }
    static std::string ShowTitle() {
        return View(WindowName::ReforceShowWindow)
            ->Find("Title")
            ->GetComponent<engine::Text>()
            ->text();
    }
    // Every squad unit holds the unit buff of battle buff `id`.
    static bool UnitsHold(int32_t id) {
        const std::optional<BuffData> buff = Battle()->GetBuffDataById(id);
        if (!buff) return false;
        const auto squad = BattleObjectManager::TryGet()->GetSoldier(BattleArray::Blue);
        return !squad.empty() && std::all_of(squad.begin(), squad.end(), [&buff](auto* unit) {
            return unit->HasBuff(buff->buffType);
        });
    }
    // Every video asked for ends watched, its end reported twice.
    void GrantVideosTwice() {
        host().SetAnswer("IsRewardReady", true);
        host().OnCall("PlayRewardAd", {{"ShowRewardEvent", ""},
                                       {"RewardAdEndPlay", ""},
                                       {"RewardAdEndPlay", ""},
                                       {"CloseRewardEvent", ""}});
    }
    // The level's pick of one of three, answered once: the second card tapped twice after the
    // shuffle, what it granted counted, the reveal awaited; then left as the fixture leaves it.
    void AnswerRogueWindow() override {
        const bool pick = !View(WindowName::RogueChooseWindow)
                               ->Find("MainPanel/Btn-Close")
                               ->gameObject()
                               .activeInHierarchy();
        if (pick_.seen || !pick) {
            LevelLoopScenarioTest::AnswerRogueWindow();
            return;
        }
        pick_.seen = true;
        pick_.soldiers = Title() == L::G(1065);
        pick_.squadBefore = Total(Player().GetCurBattleSquadList());
        pick_.buffsBefore = BuffRecords();
        pick_.unitsBefore = SquadUnits();
        Frames(150);  // the shuffle
        TapSlot(1);
        TapSlot(1);
        Frames(5);
        pick_.squadAfter = Total(Player().GetCurBattleSquadList());
        pick_.buffsAfter = BuffRecords();
        pick_.unitsAfter = SquadUnits();
        Frames(120);  // the reveal
        pick_.shown = Visible("ReforceShowWindow");
    }
    // The buffs picked so far, by their analytics records.
    static size_t BuffRecords() {
        std::ifstream in(engine::Application::persistentDataPath() / ThirdSdkLog::kFileName);
        size_t count = 0;
        for (std::string line; std::getline(in, line);) {
            count += nlohmann::json::parse(line)["event"] == "Buff1_Gk" ? 1 : 0;
        }
        return count;
    }

    struct PickSeen {
        bool seen = false;
        bool soldiers = false;
        bool shown = false;
        int32_t squadBefore = 0;
        int32_t squadAfter = 0;
        size_t buffsBefore = 0;
        size_t buffsAfter = 0;
        int unitsBefore = 0;
        int unitsAfter = 0;
    };
    PickSeen pick_;

    void LeaveShop() {
        if (Visible("ReforceShowWindow")) CloseReinforcementShow();
        Tap(PathIn(WindowName::RogueChooseWindow, "MainPanel/Btn-Close"));
        Frames(10);
        ASSERT_FALSE(Visible(kWindow));
    }
};

TEST_F(ShopScenarioTest, TheFirstShopStopSellsSoldiersAndBuffsOnceForGoldOrAVideo) {
    LaunchChapterTwo(0, 5000);
    ASSERT_EQ(Shops().size(), 2u);

    WalkIntoShop(kSoldierShop);
    EXPECT_EQ(Title(), L::G(1065));
    const int units = SquadUnits();
    const int32_t gold = Gold();
    TapSlot(0);
    TapSlot(0);
    Frames(5);
    const auto squad = Player().GetCurBattleSquadList();
    ASSERT_EQ(squad.size(), 1u);
    const int32_t bought = squad.KeyAt(0);
    EXPECT_EQ(squad.at(bought), 1);
    EXPECT_LT(Gold(), gold);
    const int32_t paid = gold - Gold();
    EXPECT_EQ(SquadUnits(), units + 1);
    ASSERT_TRUE(Visible("ReforceShowWindow"));
    EXPECT_EQ(ShowTitle(), SoldierCtr::Instance().GetSoldierModelById(bought)->Name());
    CloseReinforcementShow();
    TapSlot(0);
    EXPECT_EQ(gold - Gold(), paid);

    GrantVideosTwice();
    TapSlot(2);
    Frames(10);
    EXPECT_EQ(SquadUnits(), units + 2);
    CloseReinforcementShow();
    TapSlot(2);
    Frames(10);
    EXPECT_EQ(SquadUnits(), units + 2);
    LeaveShop();

    WalkIntoShop(kBuffShop);
    EXPECT_EQ(Title(), L::G(1011));
    const std::vector<Table_Buff> offers = Battle()->BuffIconTemp();
    // A buff that acts on every unit: attack, attack speed or move speed.
    const auto onUnits = std::find_if(offers.begin(), offers.begin() + 2, [](const Table_Buff& b) {
        return b.BuffType() >= 3 && b.BuffType() <= 5;
    });
    ASSERT_NE(onUnits, offers.begin() + 2) << "no gold slot sells a buff for the units";
    const int slot = static_cast<int>(onUnits - offers.begin());
    const int32_t goldBefore = Gold();
    TapSlot(slot);
    TapSlot(slot);
    Frames(5);
    EXPECT_TRUE(Player().GetCurBattleBuffList().contains(onUnits->Id()));
    EXPECT_TRUE(UnitsHold(onUnits->Id()));
    EXPECT_EQ(goldBefore - Gold(),
              RogueOfferValue::BuffPrice(*onUnits, *ConfigReader::configData->Table_Chapter.at(1)));
    LeaveShop();

    EXPECT_EQ(PlayToEnd(), End::TornDown);
    WaitForBattle();
    EXPECT_EQ(Battle()->CurrentLevel, 1);
    EXPECT_EQ(SquadCount(bought), 1);
}

TEST_F(ShopScenarioTest, TheSixthLevelsShopStopHasTheSoldierShopAlone) {
    LaunchChapterTwo(5, 0);
    const std::vector<ShopArea*> shops = Shops();
    ASSERT_EQ(shops.size(), 1u);
    EXPECT_EQ(shops[0]->shopType, kSoldierShop);
    WalkIntoShop(kSoldierShop);
    EXPECT_EQ(Title(), L::G(1065));
    // Without gold the slot only tips.
    TapSlot(0);
    EXPECT_TRUE(Player().GetCurBattleSquadList().empty());
    LeaveShop();
    EXPECT_EQ(PlayToEnd(), End::TornDown);
    EXPECT_EQ(Player().GetCurLvl(), 6);
}

TEST_F(ShopScenarioTest, AfterTheVictoriesTheLevelPlanNamesThePickGrantsThePickedOfferOnce) {
    LaunchChapterTwo(1, 0, true);
    struct Case {
        int32_t level;
        bool soldiers;
    };
    for (const Case c : {Case{1, true}, Case{2, false}}) {
        SCOPED_TRACE(c.level);
        ASSERT_EQ(Battle()->CurrentLevel, c.level);
        Battle()->CurrentFunId = kPickPlan;
        pick_ = {};
        ASSERT_EQ(PlayToEnd(), End::Result);
        ASSERT_TRUE(pick_.seen);
        EXPECT_EQ(pick_.soldiers, c.soldiers);
        EXPECT_EQ(pick_.squadAfter - pick_.squadBefore, c.soldiers ? 1 : 0);
        EXPECT_EQ(pick_.unitsAfter - pick_.unitsBefore, c.soldiers ? 1 : 0);
        EXPECT_EQ(pick_.buffsAfter - pick_.buffsBefore, c.soldiers ? 0 : 1);
        EXPECT_TRUE(pick_.shown);
        TakePlainReward();
        WaitForBattle();
    }
}

}  // namespace
