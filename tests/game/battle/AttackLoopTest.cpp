// The attack loop: the once-a-second target check, the clip fitted to the attack period (sped up
// or resting between clips), one attack per period however often the clip's event comes, the
// ownership of relayed events, and the fire rate a unit reaches with its real model.
#include <gtest/gtest.h>

#include "battle/units/IndividualAttribute.h"
#include "core/services/EventCenter.h"
#include "game/battle/AttackFixture.h"

namespace {

using battle_test::AttackFixture;
using battle_test::CountingAttack;

// The grenadier's model plays a 0.8 s "Shoot" clip; the plain enemy stands still as a target.
constexpr int32_t kShooterId = 1003;
constexpr int32_t kTargetId = 2001;
constexpr int32_t kBossId = 2006;
constexpr float kClip = 0.8f;
constexpr engine::Vector3 kTargetAt{0, 0, 3};

void RelayFinish(engine::Transform* parent) {
    EventCenter::Broadcast(GameEventType::SOLDIER_ATTACK_ANIMATOR_FINISH, {}, parent);
}

class AttackLoopTest : public AttackFixture {
protected:
    // A squad shooter with a target in range.
    IndividualAttribute& ArmedShooter(float atkSpeed) {
        Unit(kTargetId, BattleArray::Red, 0, kTargetAt);
        return Unit(kShooterId, BattleArray::Blue, atkSpeed);
    }
    static engine::Animator& AnimatorOf(const IndividualAttribute& unit) {
        return *AttackOf(unit).animator;
    }
};

TEST_F(AttackLoopTest, TheFirstTargetCheckRunsOneSecondAfterCreation) {
    IndividualAttribute& shooter = ArmedShooter(2);
    IndividualAttack& attack = AttackOf(shooter);
    Step(kFirstCheckSteps - 1, kStep);
    EXPECT_FALSE(attack.InAttackState);
    EXPECT_FALSE(AnimatorOf(shooter).GetBool("Shoot"));
    Step(1, kStep);
    EXPECT_TRUE(attack.InAttackState);
    EXPECT_TRUE(AnimatorOf(shooter).GetBool("Shoot"));
    EXPECT_TRUE(data().SoldierInBattle);
}

struct ClipFit {
    float atkSpeed;
    float multiplier;
    // Seconds "Shoot" stays off after each clip; 0 for none.
    float rest;
};

class ClipFitTest : public AttackLoopTest, public testing::WithParamInterface<ClipFit> {};

TEST_P(ClipFitTest, TheClipIsSpedUpOrRestsToFitThePeriod) {
    const ClipFit fit = GetParam();
    IndividualAttribute& shooter = ArmedShooter(fit.atkSpeed);
    ASSERT_FLOAT_EQ(AttackOf(shooter).atkAnimatorAllTime, kClip);
    StepToFirstCheck();
    engine::Animator& animator = AnimatorOf(shooter);
    EXPECT_FLOAT_EQ(animator.GetFloat("Multiplier"), fit.multiplier);
    // The longest time "Shoot" is off over two periods and a clip.
    constexpr float kFrame = 1.0f / 60;
    int offFrames = 0;
    int longestOff = 0;
    for (float t = 0; t < 2 / fit.atkSpeed + kClip; t += kFrame) {
        Step();
        offFrames = animator.GetBool("Shoot") ? 0 : offFrames + 1;
        longestOff = std::max(longestOff, offFrames);
    }
    EXPECT_NEAR(static_cast<float>(longestOff) * kFrame, fit.rest, kFrame * 1.5f);
    EXPECT_FLOAT_EQ(animator.GetFloat("Multiplier"), fit.multiplier);
}

INSTANTIATE_TEST_SUITE_P(AttackSpeeds, ClipFitTest,
                         testing::Values(ClipFit{0.5f, 1, 1.2f},  // period 2 s: rests 1.2 s
                                         ClipFit{2, 1.6f, 0},     // period 0.5 s: faster clip
                                         // A period exactly 0.1 s longer than the clip: no rest.
                                         ClipFit{1 / 0.9f, 1, 0}));

TEST_F(AttackLoopTest, AUnitWithoutAttackSpeedNeverEntersAttackStateNorFires) {
    IndividualAttribute& shooter = ArmedShooter(0);
    CountingAttack& attack = Counting(shooter);
    StepToFirstCheck();
    StepSeconds(3);
    RelayFinish(&shooter.transform());
    EXPECT_FALSE(attack.InAttackState);
    EXPECT_FALSE(AnimatorOf(shooter).GetBool("Shoot"));
    EXPECT_EQ(attack.attacks, 0);
}

TEST_F(AttackLoopTest, OnlyOneAttackFiresPerPeriodAndOnlyOnTheUnitsOwnEvents) {
    IndividualAttribute& shooter = ArmedShooter(0.5f);
    CountingAttack& attack = Counting(shooter);
    StepToFirstCheck();
    ASSERT_TRUE(attack.InAttackState);
    const IndividualAttribute* target = objects().GetSoldier(BattleArray::Red).front();
    RelayFinish(&target->transform());
    RelayFinish(shooter.MeshRoot.get());
    RelayFinish(nullptr);
    EXPECT_EQ(attack.attacks, 0);
    RelayFinish(&shooter.transform());
    RelayFinish(&shooter.transform());
    EXPECT_EQ(attack.attacks, 1);
    EXPECT_EQ(attack.attackTimes, 1);
    // The clip's own event comes 0.35 s in, within the period: it fires nothing.
    StepSeconds(1.9f);
    EXPECT_EQ(attack.attacks, 1);
    StepSeconds(1);
    EXPECT_EQ(attack.attacks, 2);
}

TEST_F(AttackLoopTest, NoAttackFiresWhileTheClipRests) {
    IndividualAttribute& shooter = ArmedShooter(0.5f);
    CountingAttack& attack = Counting(shooter);
    StepToFirstCheck();
    // Past the clip's end and the cool-down: the unit rests with "Shoot" off.
    StepSeconds(kClip + 0.1f);
    attack.attackTimes = 0;
    ASSERT_FALSE(AnimatorOf(shooter).GetBool("Shoot"));
    const int before = attack.attacks;
    RelayFinish(&shooter.transform());
    EXPECT_EQ(attack.attacks, before);
}

TEST_F(AttackLoopTest, AUnitThatLosesItsTargetShootsOnUntilTheNextCheck) {
    IndividualAttribute& shooter = ArmedShooter(2);
    StepToFirstCheck();
    engine::Object::Destroy(&objects().GetSoldier(BattleArray::Red).front()->gameObject());
    Step(kFirstCheckSteps - 1, kStep);
    EXPECT_TRUE(AnimatorOf(shooter).GetBool("Shoot"));
    Step(1, kStep);
    EXPECT_FALSE(AnimatorOf(shooter).GetBool("Shoot"));
    EXPECT_FALSE(AttackOf(shooter).InAttackState);
    EXPECT_FALSE(data().SoldierInBattle);
}

TEST_F(AttackLoopTest, EnteringAttackStateLeavesADyingUnitDead) {
    IndividualAttribute& shooter = ArmedShooter(2);
    Step();
    shooter.DestorySelf();
    ASSERT_TRUE(AnimatorOf(shooter).GetBool("Die"));
    AttackOf(shooter).ChangeAnimator();
    EXPECT_TRUE(AnimatorOf(shooter).GetBool("Die"));
    EXPECT_TRUE(AnimatorOf(shooter).GetBool("Shoot"));
}

TEST_F(AttackLoopTest, TheBossFiresOnItsMortarsEventsOnly) {
    Unit(kShooterId, BattleArray::Blue, 0, kTargetAt);
    IndividualAttribute& boss = Unit(kBossId, BattleArray::Red, 0.5f);
    CountingAttack& attack = Counting(boss);
    ASSERT_TRUE(attack.animator);
    EXPECT_EQ(attack.animator->gameObject().name(), "Cannon");
    EXPECT_FLOAT_EQ(attack.atkAnimatorAllTime, 1);
    StepToFirstCheck();
    ASSERT_TRUE(attack.InAttackState);
    RelayFinish(&boss.transform());
    EXPECT_EQ(attack.attacks, 0);
    // The mortar's clip raises its event 0.4 s in, relayed from "Shoulders_med_wall".
    StepSeconds(0.5f);
    EXPECT_EQ(attack.attacks, 1);
}

struct FireRate {
    float atkSpeed;
    int attacksIn8Seconds;
};

class FireRateTest : public AttackLoopTest, public testing::WithParamInterface<FireRate> {};

TEST_P(FireRateTest, AFittedClipFiresOncePerPeriod) {
    IndividualAttribute& shooter = ArmedShooter(GetParam().atkSpeed);
    CountingAttack& attack = Counting(shooter);
    StepToFirstCheck();
    StepSeconds(1.5f);
    const int before = attack.attacks;
    StepSeconds(8);
    EXPECT_EQ(attack.attacks - before, GetParam().attacksIn8Seconds);
}

INSTANTIATE_TEST_SUITE_P(AttackSpeeds, FireRateTest,
                         testing::Values(FireRate{2, 16}, FireRate{2.5f, 20},
                                         // The period equals the clip: 40 steps that float
                                         // rounding would make 41 without the tolerance.
                                         FireRate{1.25f, 10}));

}  // namespace
