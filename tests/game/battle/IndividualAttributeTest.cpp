// Units: statistics per kind and chapter, the one health entry CatchHPChange, contact damage,
// death (once, after 2.5 s, never for the squad health carrier) and attached effects.
#include "battle/units/IndividualAttribute.h"

#include <gtest/gtest.h>

#include <numeric>

#include "battle/units/IndividualBuff.h"
#include "core/data/ConfigData.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "game/battle/BattleFixture.h"

namespace {

using battle_test::BattleFixture;
using engine::LogLevel;

// Tests adjust the loaded tables, start a battle, create units and then hit, touch or kill them.
// The inherited fixture counts what the units announce, such as attacks, health-bar changes, enemy
// deaths and the battle's close. A unit reads its statistics when it is created, so a table edit
// affects only units made after it.
class IndividualAttributeTest : public BattleFixture {
protected:
    // Returns the loaded row itself, so a change made through the reference reaches the units
    // created later. An unknown id throws here, whereas a unit of unknown kind falls back to the
    // first row.
    Table_Monster& Monster(int32_t id) {
        for (const auto& row : config().Table_Monster) {
            if (row->id == id) return *row;
        }
        throw std::runtime_error("no monster " + std::to_string(id));
    }
    // Enemies of kind `id` have `hp` health in every chapter, on every level plan.
    void SetEnemyHp(int32_t id, int32_t hp) {
        std::fill(Monster(id).hp.begin(), Monster(id).hp.end(), hp);
        // A unit's maximum health is the table value times hpRevise[0] of its level plan. Setting
        // that factor to 1 everywhere makes MaxHp equal to `hp` exactly.
        for (const auto& row : config().Table_LevelRevise) row->hpRevise[0] = 1;
    }
    // Steps `seconds` of game time.
    void Wait(float seconds) { StepSeconds(seconds); }
    // Builds a contact by hand with only the collider filled in, which is enough for
    // OnCollisionEnter to find the toucher.
    static engine::Collision TouchBy(IndividualAttribute& toucher) {
        engine::Collision contact;
        contact.collider = toucher.GetComponent<engine::CapsuleCollider>();
        return contact;
    }
};

TEST_F(IndividualAttributeTest, StatisticsComeFromTheTablesPerKindAndChapter) {
    Table_Monster& big = Monster(2005);
    big.speed.assign(30, 3.0f);
    big.param.assign(30, 1.5f);
    auto& ally = *std::find_if(config().Table_Soldier.begin(), config().Table_Soldier.end(),
                               [](const auto& row) { return row->id == 1201; })
                      ->get();
    ally.atk.resize(30);
    // Entry i holds the value i, so the attack a unit ends up with tells which entry was read.
    std::iota(ally.atk.begin(), ally.atk.end(), 0.0f);
    StartBattle(30, 2);

    IndividualAttribute& hero = Unit(1000, BattleArray::Blue);
    // The hero takes attack, fire rate and level from the player's data, not from the soldier
    // table.
    const PlayerModel::PlayerChaInfo info = data().GetChaInfo();
    EXPECT_FLOAT_EQ(hero.BaseAttack, info.atk);
    EXPECT_FLOAT_EQ(hero.BaseAtkSpeed, info.fireRate);
    EXPECT_EQ(hero.CurrentLevel, info.lvl);
    EXPECT_FLOAT_EQ(hero.BaseAttackDistance, 6);
    EXPECT_FLOAT_EQ(hero.BaseAttackRange, 0);
    EXPECT_FLOAT_EQ(hero.BaseMoveSpeed, 0);

    IndividualAttribute& enemy = Unit(2005, BattleArray::Red);
    // The table speed is multiplied by param: 3 * 1.5 = 4.5. The attack rate below is the inverse
    // of param, 1 / 1.5.
    EXPECT_FLOAT_EQ(enemy.BaseMoveSpeed, 4.5f);
    EXPECT_FLOAT_EQ(enemy.BaseAtkSpeed, 1 / 1.5f);
    EXPECT_FLOAT_EQ(enemy.BaseAttackDistance,
                    static_cast<float>(config().Table_Constvar[0]->bombDis));
    EXPECT_EQ(enemy.CurrentBattleArray, BattleArray::Red);

    IndividualAttribute& helper = Unit(1201, BattleArray::Blue);
    // The helper's level is 24 in chapter 30, and its attack of 24 shows that the same number is
    // the index into the atk column.
    EXPECT_EQ(helper.CurrentLevel, 24);
    EXPECT_FLOAT_EQ(helper.BaseAttack, 24);

    // Only entry 0 is changed while the battle is in chapter 30, so the attack rate must come from
    // param[0] and not from the chapter's entry. A zero there gives a rate of 0 instead of a
    // division by zero.
    big.param[0] = 0;
    EXPECT_FLOAT_EQ(Unit(2005, BattleArray::Red).BaseAtkSpeed, 0) << "param[0] = 0";
}

TEST_F(IndividualAttributeTest, ShortTableColumnsAreClampedAndLoggedOnce) {
    Monster(2001).hp = {10, 20};
    Monster(2001).atk = {1, 2};
    // Chapter 9 asks for index 8 of columns that hold two entries, so the last entry is used: 20
    // for health and 2 for attack.
    StartBattle(9, 2);
    EXPECT_FLOAT_EQ(
        Unit(2001, BattleArray::Red).MaxHp(),
        20 * config().Table_LevelRevise[static_cast<size_t>(data().CurrentFunId)]->hpRevise[0]);
    EXPECT_FLOAT_EQ(Unit(2001, BattleArray::Red).BaseAttack, 2);
    // Two units were created and both met the short columns, yet each column is logged once.
    EXPECT_EQ(CountLog(LogLevel::Error, "Table_Monster 2001.hp: no entry 8 of 2"), 1);
    EXPECT_EQ(CountLog(LogLevel::Error, "Table_Monster 2001.atk: no entry 8 of 2"), 1);
}

TEST_F(IndividualAttributeTest, AnUnknownEnemyKindReadsTheFirstRow) {
    StartBattle(2, 2);
    auto& unit = engine::GameObject::Create("Stray").AddComponent<IndividualAttribute>();
    // InitData is called on a bare object because kind 2099 has no table row. The statistics come
    // from the first row at index 1, for chapter 2, while the unit keeps its own id.
    unit.InitData(2099, BattleArray::Red);
    const Table_Monster& first = *config().Table_Monster.front();
    EXPECT_FLOAT_EQ(unit.BaseAttack, static_cast<float>(first.atk[1]));
    EXPECT_EQ(unit.AttributeId, 2099);
}

TEST_F(IndividualAttributeTest, HealthChangesFollowTheUnitsRole) {
    SetEnemyHp(2001, 100);
    StartBattle(2, 2);
    IndividualAttribute& soldier = Unit(1003, BattleArray::Blue);
    IndividualAttribute& enemy = Unit(2001, BattleArray::Red);

    // A soldier passes the hit on as an attack event with the attacker and the signed amount, and
    // its own health does not change. The return value is true only when the unit was dead before
    // the call.
    EXPECT_FALSE(soldier.CatchHPChange(&enemy, -5, false));
    ASSERT_EQ(attacks.size(), 1u);
    EXPECT_EQ(attacks[0].first, &enemy);
    EXPECT_FLOAT_EQ(attacks[0].second, -5);
    EXPECT_FLOAT_EQ(soldier.CurrentHp(), 0) << "soldiers keep no health";

    EXPECT_FALSE(enemy.CatchHPChange(&soldier, -0.4f, false));
    EXPECT_EQ(bloodAdds, 1) << "the bar shows from the first hit";
    // A fraction of a point is kept, not rounded: 100 - 0.4 = 99.6.
    EXPECT_NEAR(enemy.CurrentHp(), 99.6f, 1e-4f);
    enemy.CatchHPChange(&soldier, -1, false);
    EXPECT_EQ(bloodAdds, 1);

    // When attacker and target are the same unit, the change stops at 1 going down. Going up it is
    // capped at the maximum, so +500 gives 100.
    enemy.CatchHPChange(&enemy, -500, false);
    EXPECT_FLOAT_EQ(enemy.CurrentHp(), 1) << "a self-change never kills";
    enemy.CatchHPChange(&enemy, 500, false);
    EXPECT_FLOAT_EQ(enemy.CurrentHp(), 100);

    // The killing hit still returns false, because the unit was alive when it arrived. Health
    // stops at 0 and the unit loses its ability to attack in the same call.
    EXPECT_FALSE(enemy.CatchHPChange(&soldier, -150, false));
    EXPECT_FLOAT_EQ(enemy.CurrentHp(), 0);
    EXPECT_FALSE(enemy.CanAttack);
    EXPECT_TRUE(enemy.CatchHPChange(&soldier, -1, false)) << "already dead";
}

TEST_F(IndividualAttributeTest, TheShieldEnemyTakesReducedDamage) {
    SetEnemyHp(2002, 100);
    Monster(2002).param.assign(30, 0.4f);
    StartBattle(2, 2);
    IndividualAttribute& shield = Unit(2002, BattleArray::Red);
    EXPECT_TRUE(shield.HasBuff(BuffType::HitBackFree));
    // Param is the share of damage the shield takes away: 10 * (1 - 0.4) = 6, which leaves 94. A
    // null attacker is accepted.
    shield.CatchHPChange(nullptr, -10, false);
    EXPECT_NEAR(shield.CurrentHp(), 94, 1e-3f);
}

TEST_F(IndividualAttributeTest, TheCarrierPopsUpItsRoundedChange) {
    StartBattle(2, 2);
    IndividualAttribute& carrier = AddCarrier();
    EXPECT_EQ(bloodAdds, 1) << "the squad's bar is announced at set-up";
    const struct {
        float value;
        const char* text;
    } cases[] = {{-11.2f, "-11"}, {-11.5f, "-11"}, {0.3f, "+1"}, {0, "+1"}, {2.0f, "+2"}};
    // Halves round upwards, so -11.5 shows as -11 and not -12. A change that is not negative shows
    // at least +1, so both 0.3 and 0 give +1. The pop-up's type is RecoverHP for losses too.
    for (const auto& c : cases) {
        popups.clear();
        carrier.CatchHPChange(nullptr, c.value, false);
        ASSERT_EQ(popups.size(), 1u);
        EXPECT_EQ(popups[0].type, PropsType::RecoverHP);
        EXPECT_EQ(popups[0].text, c.text) << c.value;
    }
}

TEST_F(IndividualAttributeTest, TheCarrierNeverDies) {
    StartBattle(2, 2);
    IndividualAttribute& carrier = AddCarrier();
    carrier.CatchHPChange(nullptr, -1e6f, false);
    EXPECT_FLOAT_EQ(carrier.CurrentHp(), 0);
    // Neither health at 0 nor a direct call starts a death. The wait of 3 s is longer than the
    // removal delay of an ordinary unit, so a death that had started would show by then.
    carrier.DestorySelf();
    Wait(3);
    EXPECT_FALSE(carrier.IsDying());
    EXPECT_EQ(bloodRemoves, 0);
    EXPECT_NE(objects().ControlPoint()->gameObject().GetComponent<IndividualAttribute>(), nullptr);
}

TEST_F(IndividualAttributeTest, ADeathRunsOnceAndRemovesTheUnitAfterTwoAndAHalfSeconds) {
    SetEnemyHp(2001, 10);
    StartBattle(2, 2);
    Unit(1003, BattleArray::Blue);
    IndividualAttribute& enemy = Unit(2001, BattleArray::Red, {1, 0, 3});
    // A Ref turns false once its object is gone, so it can be tested after the removal, when
    // `enemy` itself may no longer be used.
    engine::Ref<engine::GameObject> body = &enemy.gameObject();
    // The killing hit and the two direct calls after it must add up to a single death, with one
    // bar removed and one event sent.
    enemy.CatchHPChange(nullptr, -20, false);
    enemy.DestorySelf();
    enemy.DestorySelf();
    EXPECT_EQ(bloodRemoves, 1);
    EXPECT_EQ(enemyDies, 1);
    // The coin prefab cannot be found in this set-up and each attempt to drop one logs a line, so
    // the number of lines is the number of coins.
    EXPECT_EQ(CountLog(LogLevel::Info, "未找到对应的道具预制体:Coin"), 3) << "three coins";
    // The dead unit leaves the list of live enemies at once, although its body stays for 2.5 s.
    // Code that counts enemies must not wait for the object to go.
    EXPECT_TRUE(objects().GetSoldier(BattleArray::Red).empty());
    Wait(2.4f);
    EXPECT_TRUE(body);
    EXPECT_EQ(Find("BaseMap(Clone)/ControlRoot/Effect/EnemyDeathEffect(Clone)"), nullptr);
    // Brings the total to 2.6 s, just past the delay. The death effect appears with the removal,
    // not with the killing hit.
    Wait(0.2f);
    EXPECT_FALSE(body);
    engine::GameObject* effect = Find("BaseMap(Clone)/ControlRoot/Effect/EnemyDeathEffect(Clone)");
    ASSERT_NE(effect, nullptr);
    EXPECT_NEAR(effect->transform().position().z, 3, 1e-4f);
    EXPECT_EQ(recordCloses, 0) << "the squad still stands";
}

TEST_F(IndividualAttributeTest, AKillVolumeDeathDropsNothingAndTellsNobody) {
    StartBattle(2, 2);
    Unit(1003, BattleArray::Blue);
    IndividualAttribute& enemy = Unit(2001, BattleArray::Red);
    engine::Ref<engine::GameObject> body = &enemy.gameObject();
    // The last argument marks a kill volume: the unit dies although the amount is 0. The bar is
    // still removed and the body still goes after the delay, but no coins drop and no enemy-die
    // event is sent.
    enemy.CatchHPChange(nullptr, 0, true);
    EXPECT_TRUE(enemy.InWater);
    EXPECT_EQ(enemyDies, 0);
    EXPECT_EQ(CountLog(LogLevel::Info, "未找到对应的道具预制体"), 0);
    EXPECT_EQ(bloodRemoves, 1);
    Wait(2.6f);
    EXPECT_FALSE(body);
}

TEST_F(IndividualAttributeTest, TheBossShowsItsOwnDeathEffectAtOnce) {
    StartBattle(2, 2);
    Unit(1003, BattleArray::Blue);
    IndividualAttribute& boss = Unit(2006, BattleArray::Red);
    boss.CatchHPChange(nullptr, 0, true);
    // Expected without a step, unlike the ordinary enemy's effect, which comes when the body is
    // removed. After the removal no ordinary effect may appear on top of it.
    EXPECT_NE(Find("BaseMap(Clone)/ControlRoot/Effect/BossDeathEffect(Clone)"), nullptr);
    Wait(2.6f);
    EXPECT_EQ(Find("BaseMap(Clone)/ControlRoot/Effect/EnemyDeathEffect(Clone)"), nullptr);
}

TEST_F(IndividualAttributeTest, TheLastSoldiersDeathEndsTheBattleOnceAndReformsTheSquad) {
    StartBattle(2, 2);
    IndividualAttribute& first = Unit(1003, BattleArray::Blue);
    IndividualAttribute& second = Unit(1003, BattleArray::Blue);
    // Lays out the slots for two soldiers first, so that the zero offset expected below can only
    // come from a new layout after the death.
    objects().RefurbishOffset();
    first.DestorySelf();
    EXPECT_EQ(recordCloses, 0);
    Wait(2.6f);
    EXPECT_EQ(second.CurrentOffset, engine::Vector3::zero) << "slot 0 of a squad of 1";
    second.DestorySelf();
    // The battle closes in the same call as the last soldier's death, without waiting for the body
    // to go.
    EXPECT_EQ(recordCloses, 1);
    EXPECT_TRUE(data().IsGameOver);
}

// Contact is taken on enter only: a touch that lasts does not hurt again.
TEST_F(IndividualAttributeTest, ContactHurtsTheSquadOnlyFromALiveAttackerToALiveSoldier) {
    StartBattle(2, 2);
    IndividualAttribute& carrier = AddCarrier();
    // The units stand at least 5 apart, so physics makes no contact of its own and `attacks` holds
    // only what the hand-made touches cause.
    IndividualAttribute& soldier = Unit(1003, BattleArray::Blue, {0, 0, 20});
    IndividualAttribute& other = Unit(1005, BattleArray::Blue, {0, 0, 30});
    IndividualAttribute& enemy = Unit(2001, BattleArray::Red, {5, 0, 20});
    IndividualAttribute& peer = Unit(2005, BattleArray::Red, {-5, 0, 20});
    const struct {
        const char* name;
        IndividualAttribute& touched;
        IndividualAttribute& toucher;
        bool hurts;
    } cases[] = {
        {"an attacking enemy touches a soldier", soldier, enemy, true},
        {"an enemy touches an enemy", peer, enemy, false},
        {"an enemy touches the carrier", carrier, enemy, false},
        {"a soldier touches a soldier", soldier, other, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        attacks.clear();
        c.touched.OnCollisionEnter(TouchBy(c.toucher));
        ASSERT_EQ(attacks.size(), c.hurts ? 1u : 0u);
        if (c.hurts) {
            EXPECT_EQ(attacks[0].first, &c.toucher);
            // The damage is the toucher's current attack with a negative sign, since health
            // changes are signed.
            EXPECT_FLOAT_EQ(attacks[0].second, -c.toucher.CurrentAttack());
        }
    }
    attacks.clear();
    enemy.CanAttack = false;
    soldier.OnCollisionEnter(TouchBy(enemy));
    EXPECT_TRUE(attacks.empty()) << "an enemy that cannot attack";
    enemy.CanAttack = true;
    soldier.DestorySelf();
    // The soldier's object still exists during the removal delay, so it can still receive contacts
    // and has to ignore them.
    soldier.OnCollisionEnter(TouchBy(enemy));
    EXPECT_TRUE(attacks.empty()) << "a dying soldier";
}

TEST_F(IndividualAttributeTest, TouchingCapsulesHurtOnceOnEnter) {
    StartBattle(2, 2);
    Unit(1003, BattleArray::Blue, {0, 0, 0});
    // The centres are 0.4 apart, so the capsules overlap from the start and real physics delivers
    // the contact. Ten steps of lasting overlap must still give one attack.
    Unit(2001, BattleArray::Red, {0.4f, 0, 0});
    Step(10);
    EXPECT_EQ(attacks.size(), 1u);
}

TEST_F(IndividualAttributeTest, InDoubleModeAnEnemysTouchKillsTheSoldier) {
    StartBattle(1, 3);
    ASSERT_EQ(data().CurrentGamePlayMode, GamePlayMode::Double);
    IndividualAttribute& carrier = AddCarrier();
    IndividualAttribute& soldier = Unit(1003, BattleArray::Blue);
    Unit(1003, BattleArray::Blue);
    IndividualAttribute& enemy = Unit(2001, BattleArray::Red, {3, 0, 0});
    EXPECT_FLOAT_EQ(carrier.MaxHp(), 2);
    EXPECT_FLOAT_EQ(carrier.CurrentHp(), 2);
    soldier.OnCollisionEnter(TouchBy(enemy));
    // The second touch reaches a soldier that is already dying. It must not take another point
    // from the carrier, whose health goes from 2 to 1 for the one death.
    soldier.OnCollisionEnter(TouchBy(enemy));
    EXPECT_TRUE(soldier.IsDying());
    EXPECT_EQ(bloodRemoves, 1);
    EXPECT_TRUE(attacks.empty());
    EXPECT_FLOAT_EQ(carrier.CurrentHp(), 1);
}

TEST_F(IndividualAttributeTest, RemoveEffectTakesTheLaterOfTwoInstances) {
    StartBattle(2, 2);
    IndividualAttribute& soldier = Unit(1003, BattleArray::Blue);
    soldier.AddEffect("TeamShield", false);
    soldier.AddEffect("TeamShield", false);
    // A reference to the live child list. Destroyed effects stay in it until the frame ends, so
    // the second RemoveEffect has to pass over the instance already marked and take the other one.
    const auto& attached = soldier.EffectRoot->children();
    ASSERT_EQ(attached.size(), 2u);
    soldier.RemoveEffect("TeamShield");
    EXPECT_FALSE(attached[0]->gameObject().isDestroying());
    EXPECT_TRUE(attached[1]->gameObject().isDestroying());
    soldier.RemoveEffect("TeamShield");
    EXPECT_TRUE(attached[0]->gameObject().isDestroying());
}

TEST_F(IndividualAttributeTest, SizesComeFromTheCapsuleOrTheDefaults) {
    StartBattle(2, 2);
    IndividualAttribute& soldier = Unit(1003, BattleArray::Blue, {0, 0, 2});
    EXPECT_FLOAT_EQ(soldier.GetRadius(), 0.3f);
    EXPECT_FLOAT_EQ(soldier.GetHeight(), 1.2f);
    // The hit point lies at half the capsule's height, 1.2 / 2 = 0.6, and the bar 0.2 above its
    // top, at 1.4.
    EXPECT_NEAR(soldier.GetHitPoint().y, 0.6f, 1e-5f);
    EXPECT_NEAR(soldier.GetBloodPoint().y, 1.4f, 1e-5f);
    auto& plain = engine::GameObject::Create("Plain").AddComponent<IndividualAttribute>();
    // Without a capsule the radius is 1 and the height 0.5.
    EXPECT_FLOAT_EQ(plain.GetRadius(), 1);
    EXPECT_FLOAT_EQ(plain.GetHeight(), 0.5f);
}

TEST_F(IndividualAttributeTest, AMissingChildIsLoggedAndEndsTheLookUp) {
    auto& bare = engine::GameObject::Create("Bare").AddComponent<IndividualAttribute>();
    bare.InitRoot();
    EXPECT_EQ(CountLog(LogLevel::Error, "MainRoot is null"), 1);
    // The look-up stops at the first child it cannot find, so one absent root gives one error and
    // not a chain of them.
    EXPECT_EQ(CountLog(LogLevel::Error, "MeshRoot is null"), 0);
}

}  // namespace
