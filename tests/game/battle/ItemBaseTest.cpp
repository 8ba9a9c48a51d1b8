// Pick-ups: what each kind gives when the hero walks into it, who may collect in each mode, the
// health pick-up that waits for a hurt squad, the per-frame flight, the jump-out, one collection
// however often a pick-up is sent, the loot box broken by projectiles and its loot, the coins
// sent at victory and the guaranteed boost after the 16th coin.
#include "battle/map/ItemBase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "battle/effects/BulletBase.h"
#include "battle/units/IndividualBuff.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/battle/BattleFixture.h"

namespace {

using battle_test::BattleFixture;
using engine::Vector3;

// These kinds share one plain trigger template. The loot box is written separately because it
// needs a layer and an animator below it.
constexpr const char* kPickUps[] = {"Coin", "Diamond", "RecoverHP", "Character", "Shield"};
// High enough for a heal of 10, clear of the minimum of 5, so the pick-up cases show the formula
// and not its lower limit.
constexpr float kStatHp = 320;

// A box that shows which of its triggers arrived: "Hit" after OnHit, "Open" after Die.
constexpr const char* kBoxController = R"({
  "parameters": [ { "name": "OnHit", "type": "trigger" }, { "name": "Die", "type": "trigger" } ],
  "layers": [ { "name": "Base Layer", "states": [
    { "name": "Idle", "length": 1, "loop": true,
      "transitions": [ { "to": "Hit", "conditions": [ { "parameter": "OnHit" } ] } ] },
    { "name": "Hit", "length": 1, "loop": true },
    { "name": "Open", "length": 1 } ],
    "anyStateTransitions": [ { "to": "Open", "conditions": [ { "parameter": "Die" } ] } ] } ] })";

// An output stream does not create missing folders and fails without an exception, so they are
// made first. The unnamed stream closes at the end of its statement, so the text is written out
// before the function returns.
void WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

class ItemBaseTest : public BattleFixture {
protected:
    ItemBaseTest() {
        const std::filesystem::path props = dataDir() / "res" / "Props";
        for (const char* kind : kPickUps) {
            WriteFile(props / ("Props_" + std::string(kind) + ".json"),
                      R"({ "name": "Props_)" + std::string(kind) + R"(", "components": [
                { "type": "SphereCollider", "fields": { "isTrigger": true, "radius": 0.5 } } ] })");
        }
        // The child path MainRoot/MeshRoot must stay as it is, because InState looks the animator
        // up there. The controller name belongs to the TestBox file written just below.
        WriteFile(props / "Props_SuitCase.json", R"({ "name": "Props_SuitCase", "layer": 10,
          "components": [
            { "type": "SphereCollider", "fields": { "isTrigger": true, "radius": 0.5 } } ],
          "children": [ { "name": "MainRoot", "children": [ { "name": "MeshRoot", "components": [
            { "type": "Animator", "fields": { "controller": "Props/TestBox" } } ] } ] } ] })");
        WriteFile(props / "TestBox.controller.json", kBoxController);
        SetHealthStat(kStatHp);
    }

    // The player's health stat (perk 0 at its current level), with the squad at full health.
    void SetHealthStat(float stat) {
        // The order matters: the table row at the perk's current level is changed first, then the
        // player's figures are refreshed from it, and only then is health filled up to the new
        // maximum.
        const int32_t level = player().GetPerkList()[0];
        config().Table_Perk[0]->perkNum[static_cast<size_t>(level)] = stat;
        player().RefreshChaInfo(0);
        player().BattleHp2Full();
    }

    // A battle of Normal mode, or of Double mode, with the squad's health carrier.
    void StartNormal() {
        StartBattle(2, 2);
        ASSERT_EQ(data().CurrentGamePlayMode, GamePlayMode::Normal);
        // Only this start makes a carrier. After StartDouble the pointer stays null, so HurtSquad
        // may be used only in a test that called StartNormal.
        carrier_ = &AddCarrier();
    }
    void StartDouble() {
        StartBattle(1, 3);
        ASSERT_EQ(data().CurrentGamePlayMode, GamePlayMode::Double);
    }

    // The squad loses `amount` of its health.
    void HurtSquad(float amount) {
        player().RefreshBattleHp(-amount, false);
        // The player's health is lowered first and the carrier is synchronised afterwards, so that
        // both agree before a pick-up is tested.
        carrier_->SynCurrentHp();
    }

    // The pick-up made last, through the object manager.
    ItemBase& Item(PropsType type, Vector3 at = {}, bool isJump = false) {
        objects().CreateItem(type, at, isJump);
        const engine::Transform& items = *objects().itemRoot;
        return *items.GetChild(items.childCount() - 1)->gameObject().GetComponent<ItemBase>();
    }
    // Pick-ups of `type` on the ground.
    int Lying(PropsType type) const {
        const engine::Transform& items = *objects().itemRoot;
        int count = 0;
        for (int i = 0; i < items.childCount(); ++i) {
            const engine::GameObject& item = items.GetChild(i)->gameObject();
            const auto* base = item.GetComponent<ItemBase>();
            // A collected pick-up can still be a child of the root until its destruction is
            // carried out, so those on their way out are left out of the count.
            if (base && !item.isDestroying() && base->GetPropsType() == type) ++count;
        }
        return count;
    }

    // A projectile overlapping the loot box for one fixed step.
    void Shoot(const ItemBase& box) {
        engine::GameObject& shot = engine::GameObject::Create("Shot");
        shot.transform().SetPosition(box.transform().position());
        shot.AddComponent<engine::SphereCollider>().isTrigger = true;
        auto& body = shot.AddComponent<engine::Rigidbody>();
        // The loot box template has no body of its own, so the shot brings one for the trigger
        // contact. It is kinematic and without gravity, so it stays on the box.
        body.isKinematic = true;
        body.useGravity = false;
        shot.AddComponent<BulletBase>();
        Step(2);
        // The shot is removed and a further step run before returning, so each call counts as one
        // hit and nothing is left to touch the box during the next.
        engine::Object::Destroy(&shot);
        Step();
    }

    // Works for the loot box alone; the other templates have no MainRoot/MeshRoot to find.
    static bool InState(const ItemBase& box, const char* state) {
        const auto* animator = box.transform()
                                   .Find("MainRoot/MeshRoot")
                                   ->gameObject()
                                   .GetComponent<engine::Animator>();
        return animator->GetCurrentAnimatorStateInfo(0).IsName(state);
    }

    // The boost of the Character pick-up held by `unit`, if any.
    static std::optional<BuffData> Boost(const IndividualAttribute& unit) {
        const auto& buffs = unit.GetComponent<IndividualBuff>()->buffList;
        const auto found = std::find_if(buffs.begin(), buffs.end(), [](const BuffData& buff) {
            return buff.buffType == BuffType::AtkSpeedChange;
        });
        if (found == buffs.end()) return std::nullopt;
        return *found;
    }

    int SavedShields() {
        // The list is kept in a local variable because find returns a pointer into it. A missing
        // entry counts as 0 shields.
        const auto buffs = player().GetCurBattleBuffList();
        const int32_t* count = buffs.find(ItemBase::kShieldBuffId);
        return count ? *count : 0;
    }

    IndividualAttribute* carrier_ = nullptr;
};

struct ExpectedPopup {
    PropsType type;
    const char* text;
};

// One row per kind and situation. Gold is the battle's count, which starts at 0, while diamonds
// and healing are gains over the values before the pick-up.
struct PickUpCase {
    const char* name;
    PropsType type;
    bool squadHurt;
    bool collected;
    int gold;
    int diamonds;
    float healed;
    std::optional<ExpectedPopup> popup;
};

class PickUpTest : public ItemBaseTest, public testing::WithParamInterface<PickUpCase> {};

// The pick-up lies 0.2 from the hero, within its trigger radius of 0.5, so the hero touches it
// without having to move.
TEST_P(PickUpTest, TheHeroCollectsAPickUpAndGetsItsEffect) {
    const PickUpCase& c = GetParam();
    StartNormal();
    IndividualAttribute& hero = Unit(1000, BattleArray::Blue);
    if (c.squadHurt) HurtSquad(50);
    // Diamonds belong to the player and may not start at 0, so the gain is measured. Health is
    // read after the squad was hurt, so that only the healing shows.
    const int diamonds = player().GetBasicInfo().diamond;
    const float hp = player().GetCurBattleHp();
    // The reference turns null when the pick-up is destroyed, which is how the test tells that it
    // was collected.
    const engine::Ref<ItemBase> item = &Item(c.type, {0.2f, 0, 0});
    Step(3);

    EXPECT_EQ(!item, c.collected);
    EXPECT_EQ(data().CurrentGoldCount(), c.gold);
    EXPECT_EQ(player().GetBasicInfo().diamond - diamonds, c.diamonds);
    EXPECT_FLOAT_EQ(player().GetCurBattleHp() - hp, c.healed);
    if (c.popup) {
        ASSERT_FALSE(popups.empty());
        EXPECT_EQ(popups.front().type, c.popup->type);
        EXPECT_EQ(popups.front().text, c.popup->text);
    } else {
        EXPECT_TRUE(popups.empty());
    }
    const std::optional<BuffData> boost = Boost(hero);
    // The hero is the one soldier in the squad, so the boost can land nowhere else; the other
    // kinds must leave its buffs alone.
    ASSERT_EQ(boost.has_value(), c.type == PropsType::Character);
    if (boost) {
        EXPECT_EQ(boost->buffEffectName, "ChangeBig");
        EXPECT_FLOAT_EQ(boost->duration, 15);
        EXPECT_EQ(boost->paramType, ::ParamType::CurrentPercentage);
        EXPECT_FLOAT_EQ(boost->buffParam, 1);
        EXPECT_EQ(boost->buffUpdateType, BuffUpdateType::Replace);
    }
    EXPECT_EQ(SavedShields(), c.type == PropsType::Shield ? 1 : 0);
}

// 320 health: a heal of 320 / 160 x 5.
INSTANTIATE_TEST_SUITE_P(
    Kinds, PickUpTest,
    testing::Values(
        PickUpCase{"Coin", PropsType::Coin, false, true, 1, 0, 0, std::nullopt},
        PickUpCase{"Diamond", PropsType::Diamond, false, true, 0, 1, 0,
                   ExpectedPopup{PropsType::Diamond, "+1"}},
        PickUpCase{"HealBelowFull", PropsType::RecoverHP, true, true, 0, 0, 10, std::nullopt},
        PickUpCase{"HealAtFull", PropsType::RecoverHP, false, false, 0, 0, 0, std::nullopt},
        PickUpCase{"Boost", PropsType::Character, false, true, 0, 0, 0,
                   ExpectedPopup{PropsType::Character, "+100%"}},
        PickUpCase{"Shield", PropsType::Shield, false, true, 0, 0, 0,
                   ExpectedPopup{PropsType::Shield, "+1"}}),
    [](const auto& kind) { return std::string(kind.param.name); });

TEST_F(ItemBaseTest, AHealGivesAFraction160thOfTheHealthStatTimesFiveAndAtLeastFive) {
    struct Heal {
        float stat;
        float healed;
    };
    StartNormal();
    // 320 / 160 x 5 = 10 and 250 / 160 x 5 = 7.8125, so the result is not rounded. 100 would give
    // 3.125 and is raised to the minimum of 5.
    for (const Heal heal : {Heal{320, 10}, Heal{100, 5}, Heal{250, 7.8125f}}) {
        SCOPED_TRACE(heal.stat);
        SetHealthStat(heal.stat);
        // Health was just filled by SetHealthStat. Losing 50 leaves room for the largest heal of
        // 10, so the maximum does not cut it short.
        player().RefreshBattleHp(-50, false);
        const float hp = player().GetCurBattleHp();
        // Calls the effect directly, so no hero has to walk into the pick-up.
        Item(PropsType::RecoverHP).GetProps();
        EXPECT_FLOAT_EQ(player().GetCurBattleHp() - hp, heal.healed);
    }
}

// Kind 1001 appears in both modes, so the difference in outcome comes from the mode and not from
// the unit.
struct CollectorCase {
    const char* name;
    bool doubleMode;
    int32_t kind;
    BattleArray side;
    bool collects;
};

class CollectorTest : public ItemBaseTest, public testing::WithParamInterface<CollectorCase> {};

TEST_P(CollectorTest, OnlyTheHeroCollectsInNormalModeAndEveryOwnUnitInDouble) {
    const CollectorCase& c = GetParam();
    if (c.doubleMode) {
        StartDouble();
    } else {
        StartNormal();
    }
    // Unit and coin are both placed at the origin, so they touch from the first step; what is left
    // to decide is whether this unit may collect.
    Unit(c.kind, c.side);
    const engine::Ref<ItemBase> coin = &Item(PropsType::Coin);
    Step(3);
    EXPECT_EQ(!coin, c.collects);
    EXPECT_EQ(data().CurrentGoldCount(), c.collects ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, CollectorTest,
    testing::Values(CollectorCase{"NormalHero", false, 1000, BattleArray::Blue, true},
                    CollectorCase{"NormalSoldier", false, 1001, BattleArray::Blue, false},
                    CollectorCase{"DoubleSoldier", true, 1001, BattleArray::Blue, true},
                    CollectorCase{"DoubleEnemy", true, 2001, BattleArray::Red, false}),
    [](const auto& kind) { return std::string(kind.param.name); });

// The pick-up must survive a refused contact and be ready for a later one: a unit at full health
// touches it first and must not use it up.
TEST_F(ItemBaseTest, AHealthPickUpWaitsOnTheGroundUntilTheSquadIsHurt) {
    StartNormal();
    IndividualAttribute& hero = Unit(1000, BattleArray::Blue);
    const engine::Ref<ItemBase> heal = &Item(PropsType::RecoverHP);
    Step(3);
    ASSERT_TRUE(heal);

    HurtSquad(50);
    const float hp = player().GetCurBattleHp();
    // The hero leaves and comes back because contact is noticed on entering. While it is away the
    // squad is already hurt, yet the pick-up stays, so the loss of health alone does not collect
    // it.
    hero.transform().SetPosition({5, 0, 0});
    Step(3);
    EXPECT_TRUE(heal);
    hero.transform().SetPosition({});
    Step(3);
    EXPECT_FALSE(heal);
    EXPECT_FLOAT_EQ(player().GetCurBattleHp() - hp, 10);
}

TEST_F(ItemBaseTest, APickUpFlies02PerFrameAndArrivesCloserThanHalfAUnit) {
    StartNormal();
    IndividualAttribute& hero = Unit(1000, BattleArray::Blue);
    const engine::Ref<ItemBase> coin = &Item(PropsType::Coin, {0, 0, 2});
    // The first move happens within the call itself: the coin goes from 2 to 1.8 before any frame
    // has run.
    coin->FlyToTarget(&hero.transform());
    EXPECT_NEAR(coin->transform().position().z, 1.8f, 1e-5f);
    // Six frames of 0.2 bring it from 1.8 to 0.6, which is not yet closer than 0.5. The seventh
    // reaches 0.4, and the coin is collected in that frame.
    Step(6);
    ASSERT_TRUE(coin);
    EXPECT_NEAR(coin->transform().position().z, 0.6f, 1e-4f);
    EXPECT_EQ(data().CurrentGoldCount(), 0);
    Step();
    EXPECT_FALSE(coin);
    EXPECT_EQ(data().CurrentGoldCount(), 1);
}

TEST_F(ItemBaseTest, APickUpJumpsOutToANearbySpotAndALootBoxStaysPut) {
    StartNormal();
    const Vector3 start{3, 1, 3};
    ItemBase& coin = Item(PropsType::Coin, start, true);
    float highest = start.y;
    // The height is sampled each frame because the peak lies somewhere within the jump; the
    // position after 40 frames shows only where the coin came to rest.
    for (int frame = 0; frame < 40; ++frame) {
        Step();
        highest = std::max(highest, coin.transform().position().y);
    }
    const Vector3 end = coin.transform().position();
    EXPECT_GT(highest, start.y + 0.3f);
    EXPECT_LT(highest, start.y + 0.5f);
    EXPECT_LT(end.y, start.y + 0.15f);
    EXPECT_LE(std::abs(end.x - start.x), 1.5f);
    EXPECT_LE(std::abs(end.z - start.z), 1.5f);
    // Height is left out, so this shows a sideways move and not just the small difference in y
    // that the landing may leave.
    EXPECT_GT(Vector3::Distance({end.x, 0, end.z}, {start.x, 0, start.z}), 0.0f);

    // The jump is asked for here too, and the box must ignore it.
    ItemBase& box = Item(PropsType::SuitCase, start, true);
    Step(10);
    EXPECT_EQ(box.transform().position(), start);
    EXPECT_EQ(box.boxHp, ItemBase::kBoxHp);
}

TEST_F(ItemBaseTest, ACoinIsCollectedOnceHoweverOftenItIsSent) {
    // In Double mode an ordinary soldier may collect, so two units can touch one coin in the same
    // step.
    StartDouble();
    Unit(1001, BattleArray::Blue);
    Unit(1003, BattleArray::Blue);
    Item(PropsType::Coin);
    Step(3);
    EXPECT_EQ(data().CurrentGoldCount(), 1) << "two soldiers touched it in one step";

    IndividualAttribute& far = Unit(1005, BattleArray::Blue, {0, 0, 4});
    ItemBase& flying = Item(PropsType::Coin, {0, 0, 8});
    // This coin is sent in three ways: by its own flight, twice by the call for all coins and by a
    // direct GetProps. The gold must rise from 1 to 2 and no further, so a coin needs to remember
    // that it has been given.
    flying.FlyToTarget(&far.transform());
    objects().CatchAllCoin();
    objects().CatchAllCoin();
    flying.GetProps();
    StepSeconds(1);
    EXPECT_EQ(data().CurrentGoldCount(), 2);
}

TEST_F(ItemBaseTest, VictorySendsOnlyCoinsAndCollectsThemAtOnceWithoutAHero) {
    StartNormal();
    IndividualAttribute& hero = Unit(1000, BattleArray::Blue, {0, 0, 20});
    Item(PropsType::Coin, {5, 0, 0});
    Item(PropsType::Coin, {-5, 0, 0});
    Item(PropsType::Diamond, {0, 0, 5});
    engine::Object::Destroy(&hero.gameObject());
    // Lets the destruction of the hero take effect, so that the next call finds no one to fly the
    // coins to.
    Step();
    objects().CatchAllCoin();
    // Checked before any further frame: with no hero there is no flight to wait for, so the gold
    // has to be counted within the call.
    EXPECT_EQ(data().CurrentGoldCount(), 2);
    Step();
    EXPECT_EQ(Lying(PropsType::Coin), 0);
    EXPECT_EQ(Lying(PropsType::Diamond), 1);
}

TEST_F(ItemBaseTest, TheBoostGoesToOneSoldierOfTheSquadAndIsSkippedWithoutOne) {
    StartNormal();
    // Without a soldier the pop-up still appears and the buff is left out; the code must not
    // expect a unit to be there.
    Item(PropsType::Character).GetProps();
    EXPECT_EQ(popups.size(), 1u) << "no soldier to boost";

    std::vector<IndividualAttribute*> squad;
    for (int32_t kind : {1000, 1001, 1003, 1005}) squad.push_back(&Unit(kind, BattleArray::Blue));
    // The pick-up lies 30 away from the squad, so the direct call is the one collection and no
    // touch adds a second boost.
    Item(PropsType::Character, {0, 0, 30}).GetProps();
    const auto boosted = std::count_if(squad.begin(), squad.end(),
                                       [](const auto* unit) { return Boost(*unit).has_value(); });
    EXPECT_EQ(boosted, 1);
}

TEST_F(ItemBaseTest, ALootBoxOpensOnTheTenthHitAndDropsTheLootOfRowZero) {
    StartNormal();
    ItemBase& box = Item(PropsType::SuitCase, {0, 0, 10});
    const engine::Ref<ItemBase> boxRef = &box;
    ASSERT_EQ(objects().battleSoldierList.size(), 1u);
    // The box can be shot but must not be listed as a soldier of the enemy side.
    EXPECT_TRUE(objects().GetSoldier(BattleArray::Red).empty());
    // Nine shots, one fewer than the box can take. The Hit state has no way back to Idle, so it
    // still shows after the last of them.
    for (int hit = 1; hit < ItemBase::kBoxHp; ++hit) Shoot(box);
    EXPECT_EQ(box.boxHp, 1);
    EXPECT_TRUE(InState(box, "Hit"));

    Shoot(box);
    EXPECT_EQ(box.boxHp, 0);
    EXPECT_TRUE(InState(box, "Open"));
    // A shot at an opened box must neither take its health below 0 nor open it a second time.
    Shoot(box);
    EXPECT_EQ(box.boxHp, 0);
    // Opening and dropping are separate moments: right after the last hits nothing lies on the
    // ground, half a second later the loot is there, and the box itself goes after another half
    // second.
    EXPECT_EQ(Lying(PropsType::Coin), 0);

    StepSeconds(0.5f);
    const Table_Loot_Item& loot = *config().Table_Loot_Item.front();
    const PropsType kinds[] = {PropsType::Coin, PropsType::Diamond, PropsType::RecoverHP,
                               PropsType::Character, PropsType::Shield};
    // Pins the order of the ids in the table, since the loop below pairs them with `kinds` by
    // index; a changed row would compare the wrong counts.
    ASSERT_EQ(loot.itemNum, (std::vector<int32_t>{1020, 1021, 1022, 1023, 1029}));
    for (size_t i = 0; i < loot.itemNum.size(); ++i) {
        SCOPED_TRACE(loot.itemNum[i]);
        // The amount dropped is only known to lie between the row's two limits, both included.
        EXPECT_GE(Lying(kinds[i]), loot.minNum[i]);
        EXPECT_LE(Lying(kinds[i]), loot.maxNum[i]);
    }
    EXPECT_TRUE(boxRef);
    StepSeconds(0.5f);
    EXPECT_FALSE(boxRef);
}

TEST_F(ItemBaseTest, ALootEntryThatNamesNoPickUpIsLoggedAndSkipped) {
    Table_Loot_Item& loot = *config().Table_Loot_Item.front();
    // One unknown id lies below the valid ones and one above, each followed by a valid id, so a
    // bad entry has to be skipped without ending the drop. Equal limits make the counts exact: 2
    // coins and 1 diamond.
    loot.itemNum = {1019, 1020, 1030, 1021};
    loot.minNum = {1, 2, 1, 1};
    loot.maxNum = {1, 2, 1, 1};
    StartNormal();
    // Opens the box directly, without the ten hits.
    Item(PropsType::SuitCase, {0, 0, 10}).OpenBox();
    StepSeconds(0.6f);
    EXPECT_EQ(Lying(PropsType::Coin), 2);
    EXPECT_EQ(Lying(PropsType::Diamond), 1);
    EXPECT_EQ(CountLog(engine::LogLevel::Error, "is no pick-up"), 2);
}

TEST_F(ItemBaseTest, TheGuaranteedBoostOfANormalBattleDropsAfterThe16thCoin) {
    StartNormal();
    Unit(1000, BattleArray::Blue);
    // Far enough from the hero at the origin that what drops there is not walked into, which would
    // change the gold count or the number of boosts lying about.
    const Vector3 farAway{0, 0, 30};
    for (int coin = 0; coin < 15; ++coin) Item(PropsType::Coin, {0, 0, 3});
    objects().CatchAllCoin();
    StepSeconds(1);
    ASSERT_EQ(data().CurrentGoldCount(), 15);
    // At 15 coins the flag must stay set, so this drop does not use up the guarantee.
    objects().EnemyDieItem(farAway);
    EXPECT_TRUE(data().ChangeBigFirst);

    // Placed within touch of the hero, so it is collected in the normal way and brings the count
    // to 16.
    Item(PropsType::Coin, {0, 0, 0.2f});
    Step(3);
    ASSERT_EQ(data().CurrentGoldCount(), 16);
    // Counted beforehand, and compared with at least one more, because boosts may also drop apart
    // from the guaranteed one. The cleared flag shows that the guarantee was used.
    const int boosts = Lying(PropsType::Character);
    objects().EnemyDieItem(farAway);
    EXPECT_FALSE(data().ChangeBigFirst);
    EXPECT_GE(Lying(PropsType::Character), boosts + 1);
}

}  // namespace
