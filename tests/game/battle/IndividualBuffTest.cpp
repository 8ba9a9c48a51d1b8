// Unit buffs: stacking by the held buff's rule (a replaced buff takes its enlargement and effect
// with it), the knock-back push and its end by origin identity, expiry in real time checked in
// fixed steps, periodic health ticks and the squad carrier's maximum-health change.
#include "battle/units/IndividualBuff.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/units/IndividualAttribute.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/battle/BattleFixture.h"

namespace {

using battle_test::BattleFixture;
using engine::Vector3;

// Builds a buff from the fields most tests need and leaves the interval and effect name for the
// caller to set. A duration of 0 means the buff does not expire, and a null origin means it
// belongs to nobody.
BuffData Buff(BuffType type, BuffUpdateType rule, ParamType paramType, float param,
              float duration = 0, IndividualAttribute* origin = nullptr) {
    BuffData buff;
    buff.buffType = type;
    buff.buffUpdateType = rule;
    buff.paramType = paramType;
    buff.buffParam = param;
    buff.duration = duration;
    buff.buffOrigin = origin;
    return buff;
}

// The pick-up that doubles one soldier's attack rate for 15 s and enlarges it.
BuffData CharacterBuff() {
    // A percentage of 1 adds the whole base value once more, so a rate of 1 becomes 2. The Replace
    // rule lets a later buff of the same type and parameter kind take its place.
    BuffData buff = Buff(BuffType::AtkSpeedChange, BuffUpdateType::Replace,
                         ParamType::CurrentPercentage, 1, 15);
    buff.buffEffectName = "ChangeBig";
    return buff;
}

BuffData HitBack(IndividualAttribute* origin) {
    BuffData buff =
        Buff(BuffType::HitBack, BuffUpdateType::Only, ParamType::Fiexd, 0.1f, 0, origin);
    // For a knock-back the interval is how long the push lasts and the parameter is the distance
    // per frame. The duration stays 0, so the end of the push has to remove the buff.
    buff.interval = 0.2f;
    return buff;
}

class IndividualBuffTest : public BattleFixture {
protected:
    IndividualBuffTest() { StartBattle(2, 2); }
    // The time scale is global. Resetting it here keeps a test that stops early during a pause
    // from freezing the tests after it.
    ~IndividualBuffTest() override { engine::Time::setTimeScale(1); }

    // A unit that neither moves nor attacks by itself.
    IndividualAttribute& Still(int32_t id, BattleArray side, Vector3 at = {}) {
        IndividualAttribute& unit = Unit(id, side, at);
        // Set after Unit(), because creating the unit fills these values from the tables.
        unit.CanAttack = false;
        unit.BaseMoveSpeed = 0;
        return unit;
    }
    static IndividualBuff& Buffs(IndividualAttribute& unit) {
        return *unit.GetComponent<IndividualBuff>();
    }
    // Live instances of effect `name` attached under the unit's EffectRoot.
    static int Effects(const IndividualAttribute& unit, const std::string& name) {
        int count = 0;
        for (const engine::Transform* child : unit.EffectRoot->children()) {
            const engine::GameObject& object = child->gameObject();
            // Instances carry the prefab's name with "(Clone)" added. One that is being destroyed
            // stays a child until the frame ends, so it is left out of the count.
            if (object.name() == name + "(Clone)" && !object.isDestroying()) ++count;
        }
        return count;
    }
    static float Scale(const IndividualAttribute& unit) { return unit.MainRoot->localScale().x; }
};

TEST_F(IndividualBuffTest, TheHeldBuffsRuleDecidesHowANewBuffStacks) {
    IndividualAttribute& a = Still(1003, BattleArray::Blue, {0, 0, -3});
    IndividualAttribute& b = Still(1003, BattleArray::Blue, {0, 0, 3});
    const BuffData attack = Buff(BuffType::AtkChange, BuffUpdateType::Superposition,
                                 ParamType::CurrentPercentage, 0.2f);
    const BuffData slow = Buff(BuffType::MoveSpeedChange, BuffUpdateType::Replace,
                               ParamType::CurrentPercentage, -0.5f, 1);
    BuffData shield = Buff(BuffType::Shield, BuffUpdateType::Only, ParamType::Fiexd, 0);
    shield.buffEffectName = "TeamShield";
    BuffData shopAtkSpeed = Buff(BuffType::AtkSpeedChange, BuffUpdateType::Superposition,
                                 ParamType::CurrentPercentage, 0.12f);
    // Each value starts from a base of 1. Percentages add up, so two buffs of 0.2 give 1.4, and a
    // fixed amount is added after the percentage: 1 * 0.5 + 2 = 2.5. In the shop case the arriving
    // buff is Superposition, but the held pick-up's Replace rule decides, which leaves one buff
    // and 1.12.
    const struct {
        const char* name;
        std::vector<BuffData> arrivals;
        BuffType type;
        size_t held;
        // GetAdditionValue(type, 1) after the arrivals.
        float value;
        IndividualAttribute* origin = nullptr;
        // Cases that name no effect look for ChangeBig and expect none at normal scale, so they
        // also check that other buffs do not enlarge the unit.
        const char* effect = "ChangeBig";
        int effects = 0;
        float scale = 1;
    } cases[] = {
        {"superposition accumulates", {attack, attack}, BuffType::AtkChange, 2, 1.4f},
        {"a second slow replaces the first", {slow, slow}, BuffType::MoveSpeedChange, 1, 0.5f},
        {"replace needs the same parameter kind",
         {slow, Buff(BuffType::MoveSpeedChange, BuffUpdateType::Replace, ParamType::Fiexd, 2)},
         BuffType::MoveSpeedChange,
         2,
         2.5f},
        {"only blocks a knock-back from anyone",
         {HitBack(&a), HitBack(&b)},
         BuffType::HitBack,
         1,
         1.1f,
         &a},
        {"only keeps one shield and its effect",
         {shield, shield},
         BuffType::Shield,
         1,
         1,
         nullptr,
         "TeamShield",
         1},
        {"the character pick-up enlarges",
         {CharacterBuff()},
         BuffType::AtkSpeedChange,
         1,
         2,
         nullptr,
         "ChangeBig",
         1,
         1.5f},
        {"a shop buff replacing the pick-up shrinks it back",
         {CharacterBuff(), shopAtkSpeed},
         BuffType::AtkSpeedChange,
         1,
         1.12f,
         nullptr,
         "ChangeBig",
         0,
         1},
        {"a second pick-up keeps one enlargement",
         {CharacterBuff(), CharacterBuff()},
         BuffType::AtkSpeedChange,
         1,
         2,
         nullptr,
         "ChangeBig",
         1,
         1.5f},
    };
    for (const auto& c : cases) {
        // A fresh unit per case, so no buff, effect or scale carries over from the previous one.
        IndividualAttribute& unit = Still(1003, BattleArray::Blue);
        for (const BuffData& buff : c.arrivals) unit.AddBuff(buff);
        Step();
        EXPECT_EQ(Buffs(unit).buffList.size(), c.held) << c.name;
        EXPECT_NEAR(unit.GetAdditionValue(c.type, 1), c.value, 1e-5f) << c.name;
        EXPECT_EQ(unit.GetBuffOrigin(c.type), c.origin) << c.name;
        EXPECT_EQ(Effects(unit, c.effect), c.effects) << c.name;
        EXPECT_FLOAT_EQ(Scale(unit), c.scale) << c.name;
    }
}

TEST_F(IndividualBuffTest, AReplacementKeepsTheIndexAndRestartsTheDuration) {
    IndividualAttribute& unit = Still(1003, BattleArray::Blue);
    IndividualAttribute& first = Still(1003, BattleArray::Blue, {3, 0, 0});
    IndividualAttribute& later = Still(1003, BattleArray::Blue, {-3, 0, 0});
    BuffData slow = Buff(BuffType::MoveSpeedChange, BuffUpdateType::Replace,
                         ParamType::CurrentPercentage, -0.5f, 1, &first);
    unit.AddBuff(slow);
    unit.AddBuff(Buff(BuffType::MoveSpeedChange, BuffUpdateType::Superposition, ParamType::Fiexd, 1,
                      0, &later));
    StepSeconds(0.6f);
    // Same type, rule and parameter kind as the held slow but another origin, so the origin shows
    // whether the entry was really exchanged.
    slow.buffOrigin = &unit;
    unit.AddBuff(slow);
    EXPECT_EQ(Buffs(unit).buffList[0].buffOrigin.get(), &unit) << "the slow keeps index 0";
    // With several buffs of one type, the origin reported is that of the last in the list. The
    // replaced slow must therefore stay at index 0 and not move to the end.
    EXPECT_EQ(unit.GetBuffOrigin(BuffType::MoveSpeedChange), &later) << "the highest index";

    // At 1.2 s the first slow would have run out after its 1 s. It is still held because the
    // replacement at 0.6 s started the time again.
    StepSeconds(0.6f);
    EXPECT_EQ(Buffs(unit).buffList.size(), 2u) << "1.2 s after the first, 0.6 s after the second";
    // The replacement is now 1.1 s old and expires; the other buff has no duration and stays.
    StepSeconds(0.5f);
    ASSERT_EQ(Buffs(unit).buffList.size(), 1u);
    EXPECT_EQ(Buffs(unit).buffList[0].buffUpdateType, BuffUpdateType::Superposition);
}

TEST_F(IndividualBuffTest, AKnockBackPushesPerFrameThenEndsEveryBuffOfItsOrigin) {
    IndividualAttribute& origin = Still(1003, BattleArray::Blue, {0, 0, -2});
    IndividualAttribute& enemy = Still(2001, BattleArray::Red);
    enemy.AddBuff(CharacterBuff());
    // This buff has no duration and would stay for good, so it can only disappear by sharing the
    // knock-back's origin.
    enemy.AddBuff(Buff(BuffType::MoveSpeedChange, BuffUpdateType::Superposition,
                       ParamType::CurrentPercentage, -0.2f, 0, &origin));
    enemy.AddBuff(HitBack(&origin));
    EXPECT_TRUE(enemy.HasBuff(BuffType::HitBack));

    Step(3);
    const float before = enemy.transform().position().z;
    engine::Time::setTimeScale(0);
    // The push must neither move the unit nor use up its 0.2 s while the game is paused, or the
    // distance below would come out short.
    Step(10);
    EXPECT_FLOAT_EQ(enemy.transform().position().z, before) << "a paused game holds the push";
    engine::Time::setTimeScale(1);
    Step(30);
    // Twelve pushes of 0.1 make 1.2, and the tolerance allows one push more or less. The origin
    // stands at z = -2, so the push away from it goes towards positive z.
    EXPECT_NEAR(enemy.transform().position().z, 1.2f, 0.11f);
    EXPECT_NEAR(enemy.transform().position().x, 0, 1e-5f);
    EXPECT_FALSE(enemy.HasBuff(BuffType::HitBack));
    EXPECT_FALSE(enemy.HasBuff(BuffType::MoveSpeedChange)) << "every buff of that origin goes";
    EXPECT_TRUE(enemy.HasBuff(BuffType::AtkSpeedChange)) << "a buff without origin stays";

    // A null origin must not match buffs that have none, or this call would remove the pick-up.
    Buffs(enemy).RemoveBuff(nullptr);
    EXPECT_TRUE(enemy.HasBuff(BuffType::AtkSpeedChange)) << "no origin names no buff";
}

TEST_F(IndividualBuffTest, AKnockBackFromAGoneOriginStillEndsByIdentity) {
    IndividualAttribute& origin = Still(1003, BattleArray::Blue, {0, 0, -2});
    IndividualAttribute& pushed = Still(2001, BattleArray::Red);
    IndividualAttribute& late = Still(2001, BattleArray::Red, {5, 0, 0});
    pushed.AddBuff(CharacterBuff());
    pushed.AddBuff(HitBack(&origin));
    // Built while the origin still lives, so the buff holds a reference that goes dead later.
    const BuffData fromGone = HitBack(&origin);
    Step(2);
    // Destroyed two frames into the push. Ending the push must still find the buffs of this
    // origin, and a gone origin must not be taken for no origin, or the pick-up would be removed
    // as well.
    engine::Object::Destroy(&origin.gameObject());
    Step(30);
    EXPECT_FALSE(pushed.HasBuff(BuffType::HitBack)) << "the push ends after its origin died";
    EXPECT_TRUE(pushed.HasBuff(BuffType::AtkSpeedChange));

    // Without a living origin there is no direction to push in, so the buff is not kept. If it
    // were, its Only rule would block the knock-back added below.
    late.AddBuff(fromGone);
    EXPECT_FALSE(late.HasBuff(BuffType::HitBack)) << "nothing to push away from";
    EXPECT_EQ(late.transform().position(), Vector3(5, 0, 0));
    late.AddBuff(HitBack(&pushed));
    EXPECT_TRUE(late.HasBuff(BuffType::HitBack)) << "a later knock-back is not blocked";
}

TEST_F(IndividualBuffTest, AKnockBackFreeUnitKeepsTheBuffButStaysPut) {
    IndividualAttribute& origin = Still(1003, BattleArray::Blue, {0, 0, -2});
    IndividualAttribute& shield = Still(2002, BattleArray::Red);
    shield.AddBuff(HitBack(&origin));
    // Thirty steps are well beyond the 0.2 s of a push. The push never starts for this unit, so
    // nothing ends it and the buff is still held.
    Step(30);
    EXPECT_EQ(shield.transform().position(), Vector3::zero);
    EXPECT_TRUE(shield.HasBuff(BuffType::HitBack));
}

TEST_F(IndividualBuffTest, TheEnlargementEndsAfterFifteenRealSecondsAcrossAPause) {
    IndividualAttribute& soldier = Still(1003, BattleArray::Blue);
    soldier.AddBuff(CharacterBuff());
    StepSeconds(10);
    EXPECT_TRUE(soldier.HasBuff(BuffType::AtkSpeedChange));
    engine::Time::setTimeScale(0);
    // Real time is now 15.1 s, past the buff's 15 s, but no fixed step runs at time scale 0, so
    // the buff stays until the game goes on.
    StepSeconds(5.1f);
    EXPECT_TRUE(soldier.HasBuff(BuffType::AtkSpeedChange)) << "expiry waits for a fixed step";
    engine::Time::setTimeScale(1);
    Step(3);
    EXPECT_FALSE(soldier.HasBuff(BuffType::AtkSpeedChange));
    EXPECT_FLOAT_EQ(Scale(soldier), 1);
    EXPECT_EQ(Effects(soldier, "ChangeBig"), 0);
}

TEST_F(IndividualBuffTest, APeriodicHealthChangeTicksFromItsFirstStepByItsParameterKind) {
    IndividualAttribute& origin = Still(1003, BattleArray::Blue, {0, 0, -20});
    const struct {
        ParamType kind;
        float param;
        // Health after one tick, from 80 % of the maximum health m.
        float expected;
    } cases[] = {
        {ParamType::Fiexd, -5, -5},
        {ParamType::MaxPercentage, -0.1f, -0.1f},
        {ParamType::CurrentPercentage, -0.1f, -0.08f},
        {ParamType::CurrentLosePercentage, 0.5f, 0.1f},
    };
    for (const auto& c : cases) {
        IndividualAttribute& enemy = Still(2001, BattleArray::Red, {4, 0, 0});
        const float m = enemy.MaxHp();
        // Takes the unit to 80 % of its maximum, so the kinds based on current and on lost health
        // give different results: -0.1 * 0.8 = -0.08 and 0.5 * 0.2 = +0.1 of the maximum.
        enemy.CatchHPChange(&origin, -0.2f * m, false);
        BuffData tick = Buff(BuffType::HPChange, BuffUpdateType::Superposition, c.kind, c.param,
                             0.05f, &origin);
        // The interval is far longer than the 0.05 s duration, so one tick can happen at most, and
        // only if ticking starts at once and not after the first interval.
        tick.interval = 10;
        enemy.AddBuff(tick);
        Step(8);
        // The fixed amount is in health points, while the other kinds are shares of the maximum.
        const float change = c.kind == ParamType::Fiexd ? c.expected : c.expected * m;
        EXPECT_NEAR(enemy.CurrentHp(), 0.8f * m + change, 1e-3f) << static_cast<int>(c.kind);
        EXPECT_FALSE(enemy.HasBuff(BuffType::HPChange)) << static_cast<int>(c.kind);
    }
}

TEST_F(IndividualBuffTest, APeriodicBuffWithoutDurationNeitherTicksNorExpires) {
    IndividualAttribute& enemy = Still(2001, BattleArray::Red);
    BuffData tick =
        Buff(BuffType::HPChange, BuffUpdateType::Superposition, ParamType::Fiexd, -1, 0);
    // With this interval 2 s would hold about twenty ticks, so full health at the end shows that a
    // duration of 0 turns ticking off.
    tick.interval = 0.1f;
    enemy.AddBuff(tick);
    StepSeconds(2);
    EXPECT_FLOAT_EQ(enemy.CurrentHp(), enemy.MaxHp());
    EXPECT_TRUE(enemy.HasBuff(BuffType::HPChange));
}

TEST_F(IndividualBuffTest, AMaximumHealthBuffOnTheCarrierSyncsToTheBattleHealth) {
    IndividualAttribute& carrier = AddCarrier();
    const float maxHp = carrier.MaxHp();
    // Lowers the current health first, so that it differs from the maximum when the buffs arrive.
    carrier.CatchHPChange(nullptr, -50, false);
    const BuffData more =
        Buff(BuffType::MaxHPChange, BuffUpdateType::Superposition, ParamType::Fiexd, 100);
    carrier.AddBuff(more);
    carrier.AddBuff(more);
    EXPECT_FLOAT_EQ(carrier.MaxHp(), maxHp + 200);
    // Adding the buff must leave the unit and the player's battle health with the same value, as
    // both hold the squad's health.
    EXPECT_FLOAT_EQ(carrier.CurrentHp(), player().GetCurBattleHp());

    carrier.CatchHPChange(nullptr, -10, false);
    const float current = carrier.CurrentHp();
    // Removal by type takes both stacked buffs at once, so the maximum falls by the full 200.
    carrier.RemoveBuff(BuffType::MaxHPChange);
    EXPECT_FLOAT_EQ(carrier.MaxHp(), maxHp);
    EXPECT_FLOAT_EQ(carrier.CurrentHp(), current) << "removal leaves the current health";
}

TEST_F(IndividualBuffTest, WithoutAUnitNothingIsHeld) {
    auto& buffs = engine::GameObject::Create("Loose").AddComponent<IndividualBuff>();
    // The error is logged when the component is added to an object without a unit. AddBuff then
    // has to ignore the buff, as there is nothing to apply it to.
    EXPECT_EQ(CountLog(engine::LogLevel::Error, "初始化失败：无法找到单位的基础属性脚本"), 1);
    buffs.AddBuff(CharacterBuff());
    EXPECT_TRUE(buffs.buffList.empty());
}

}  // namespace
