// The squad's shared health: the one-second cool-down between hits, the shield that absorbs one
// hit, hits that deal nothing, a pool already empty, and the defeat that opens once.
#include <gtest/gtest.h>

#include <string>

#include "battle/control/BloodAccount.h"
#include "battle/units/BuffType.h"
#include "core/services/EventCenter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/battle/OverlayFixture.h"

namespace battle_test {
namespace {

class BloodAccountTest : public OverlayFixture {
protected:
    float Pool() { return player().GetCurBattleHp(); }
    int32_t SavedShield() {
        const auto buffs = player().GetCurBattleBuffList();
        const int32_t* flag = buffs.find(BloodAccount::kShieldBuffId);
        return flag ? *flag : 0;
    }
    // Gives the squad the team shield through the saved battle buffs, as a shop buy does.
    IndividualAttribute& Shielded() {
        player().RefreshBattleBuffList(BloodAccount::kShieldBuffId, false);
        IndividualAttribute& carrier =
            *objects().ControlPoint()->GetComponent<IndividualAttribute>();
        EXPECT_TRUE(carrier.HasBuff(BuffType::Shield));
        return carrier;
    }
    bool ShieldEffectShown() {
        return objects().ControlPoint()->Find("MainRoot/EffectRoot/TeamShield(Clone)") != nullptr;
    }
};

TEST_F(BloodAccountTest, AHitLandsOncePerSecondAndTheHitsBetweenAreLost) {
    AddSquadHealth();
    const float full = Pool();
    IndividualAttribute& enemy = Unit(2001, BattleArray::Red);

    Hit(-10, &enemy);
    EXPECT_FLOAT_EQ(Pool(), full - 10);
    StepSeconds(0.5f);
    Hit(-10, &enemy);
    EXPECT_FLOAT_EQ(Pool(), full - 10);
    StepSeconds(0.6f);
    Hit(-10, &enemy);
    EXPECT_FLOAT_EQ(Pool(), full - 20);

    // The carrier follows the pool and shows each landed change.
    const auto& carrier = *objects().ControlPoint()->GetComponent<IndividualAttribute>();
    EXPECT_FLOAT_EQ(carrier.CurrentHp(), full - 20);
    ASSERT_EQ(popups.size(), 2u);
    EXPECT_EQ(popups[1].type, PropsType::RecoverHP);
    EXPECT_EQ(popups[1].text, "-10");
}

TEST_F(BloodAccountTest, TheCoolDownRunsOnGameTime) {
    AddSquadHealth();
    const float full = Pool();
    Hit(-10);
    engine::Time::setTimeScale(0.0f);
    StepSeconds(2.0f);
    Hit(-10);
    EXPECT_FLOAT_EQ(Pool(), full - 10);
    engine::Time::setTimeScale(1.0f);
    StepSeconds(1.1f);
    Hit(-10);
    EXPECT_FLOAT_EQ(Pool(), full - 20);
}

// A loss and a heal alike.
class BloodAccountShieldTest : public BloodAccountTest,
                               public ::testing::WithParamInterface<float> {};

TEST_P(BloodAccountShieldTest, AShieldAbsorbsTheNextChangeAndTheSecondAfter) {
    const float value = GetParam();
    AddSquadHealth();
    player().RefreshBattleHp(-50, false);
    const float before = Pool();
    IndividualAttribute& carrier = Shielded();
    ASSERT_TRUE(ShieldEffectShown());

    Hit(value);
    EXPECT_FLOAT_EQ(Pool(), before);
    EXPECT_FALSE(carrier.HasBuff(BuffType::Shield));
    EXPECT_EQ(SavedShield(), 0);
    Step();
    EXPECT_FALSE(ShieldEffectShown());

    // The absorbed hit starts the cool-down like a landed one.
    StepSeconds(0.9f);
    Hit(value);
    EXPECT_FLOAT_EQ(Pool(), before);
    StepSeconds(0.2f);
    Hit(value);
    EXPECT_FLOAT_EQ(Pool(), before + value);
}

INSTANTIATE_TEST_SUITE_P(LossAndHeal, BloodAccountShieldTest, ::testing::Values(-30.0f, 30.0f));

TEST_F(BloodAccountTest, AHitOfNothingKeepsTheShieldAndStartsNoCoolDown) {
    AddSquadHealth();
    const float full = Pool();
    IndividualAttribute& carrier = Shielded();
    Hit(0.0f);
    Hit(-0.0f);
    EXPECT_TRUE(carrier.HasBuff(BuffType::Shield));
    EXPECT_EQ(SavedShield(), 1);
    Hit(-10);  // absorbed by the shield at once
    EXPECT_FALSE(carrier.HasBuff(BuffType::Shield));
    EXPECT_FLOAT_EQ(Pool(), full);
}

TEST_F(BloodAccountTest, HitsOnAnEmptyPoolChangeNothingButTheirOrigin) {
    BloodAccount& account = AddSquadHealth();
    data().IsGameOver = true;  // the battle has already ended
    player().RefreshBattleHp(-Pool(), false);
    ASSERT_FLOAT_EQ(account.currentHp, 0);
    IndividualAttribute& enemy = Unit(2001, BattleArray::Red);
    Hit(-10, &enemy);
    EXPECT_FLOAT_EQ(Pool(), 0);
    EXPECT_EQ(account.curDamageOrigin.get(), &enemy);
    EXPECT_FLOAT_EQ(account.curDamageCd, 0);
    // The carrier stays: it shows an empty pool but never dies.
    Step();
    auto* carrier = objects().ControlPoint()->GetComponent<IndividualAttribute>();
    ASSERT_NE(carrier, nullptr);
    EXPECT_FALSE(carrier->IsDying());
    EXPECT_EQ(DefeatOpens(), 0);
}

TEST_F(BloodAccountTest, AnEmptyPoolOpensTheDefeatOnceAtTimeScaleOne) {
    BloodAccount& account = AddSquadHealth();
    player().RefreshBattleHp(-(Pool() - 5), false);
    engine::Time::setTimeScale(0.5f);
    const float shownBefore =
        objects().ControlPoint()->GetComponent<IndividualAttribute>()->CurrentHp();

    Hit(-10);
    EXPECT_FLOAT_EQ(Pool(), 0);
    EXPECT_EQ(DefeatOpens(), 1);
    EXPECT_EQ(DefeatIsDouble(), false);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    // The squad's bar keeps its last value.
    EXPECT_FLOAT_EQ(objects().ControlPoint()->GetComponent<IndividualAttribute>()->CurrentHp(),
                    shownBefore);

    // A second end of the battle (the last soldier's death, another change at 0) opens nothing.
    account.SoldierHpChange();
    Unit(1001, BattleArray::Blue).DestorySelf();
    Step();
    EXPECT_EQ(DefeatOpens(), 1);
}

TEST_F(BloodAccountTest, TheDefeatOfADoubleBattleSaysSo) {
    AddSquadHealth();
    data().CurrentGamePlayMode = GamePlayMode::Double;
    EventCenter::Broadcast(GameEventType::RECORD_CLOSE, {&BloodAccount::StaticType()});
    EXPECT_EQ(DefeatOpens(), 1);
    EXPECT_EQ(DefeatIsDouble(), true);
}

TEST_F(BloodAccountTest, ADestroyedAccountHearsNothing) {
    BloodAccount& account = AddSquadHealth();
    const float full = Pool();
    engine::Object::Destroy(&account);
    Step();
    Hit(-10);
    EventCenter::Broadcast(GameEventType::RECORD_CLOSE, {&BloodAccount::StaticType()});
    EXPECT_FLOAT_EQ(Pool(), full);
    EXPECT_EQ(DefeatOpens(), 0);
}

}  // namespace
}  // namespace battle_test
