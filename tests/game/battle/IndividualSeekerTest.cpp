// Target seeking and facing: soldiers take the enemy with the smallest gap within their attack
// distance (the first of equals, children without a unit skipped); enemies sleep until woken,
// then hold the squad's first unit until its object is gone; the facing blend and the facing
// test that only ever disarms.
#include "battle/units/IndividualSeeker.h"

#include <gtest/gtest.h>

#include "battle/units/IndividualAttack.h"
#include "battle/units/IndividualRotate.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "game/battle/BattleFixture.h"

namespace {

using battle_test::BattleFixture;
using engine::Vector3;

class IndividualSeekerTest : public BattleFixture {
protected:
    IndividualSeekerTest() { StartBattle(2, 3); }

    // The hero (attack distance 6) at the origin.
    IndividualSeeker& Hero() {
        return *Unit(1000, BattleArray::Blue).GetComponent<IndividualSeeker>();
    }
    // The radius can be set because the gap is measured between the capsules' surfaces, not their
    // centres, so a wide enemy may be nearer than one whose centre is closer.
    IndividualAttribute& Enemy(Vector3 at, float radius = 0.3f) {
        IndividualAttribute& enemy = Unit(2001, BattleArray::Red, at);
        enemy.GetComponent<engine::CapsuleCollider>()->radius = radius;
        return enemy;
    }
    // An effect object under the unit's muzzle.
    static void MuzzleEffect(const IndividualSeeker& seeker) {
        engine::GameObject& effect = engine::GameObject::Create("Fire");
        // Passing false keeps the local position, so the effect sits right at the muzzle.
        // HasEffect on the unit's IndividualAttack reports such a child, which lets the tests see
        // when a seeker clears it.
        effect.transform().SetParent(seeker.attribute->BulletPoint.get(), false);
    }
};

// With the hero's radius of 0.3 the gaps are 6.5 - 1 - 0.3 = 5.2 and 5.9 - 0.3 - 0.3 = 5.3, so the
// enemy with the farther centre wins. The third one's capsule begins at 6.4 - 0.3 = 6.1, just past
// the attack distance of 6.
TEST_F(IndividualSeekerTest, ASoldierTakesTheSmallestGapAndCountsTheCapsulesReach) {
    IndividualSeeker& hero = Hero();
    IndividualAttribute& wide = Enemy({6.5f, 0, 0}, 1.0f);  // gap 5.2, its capsule reaches 5.5
    Enemy({0, 0, 5.9f});                                    // gap 5.3
    Enemy({0, 0, -6.4f});                                   // out of reach
    EXPECT_EQ(hero.GetTarget(), &wide);
    EXPECT_EQ(hero.currentTarget.get(), &wide);
}

// All three stand 3 away with the same radius. A later enemy replaces the choice only with a
// strictly smaller gap, so the target does not flip between equals.
TEST_F(IndividualSeekerTest, OfEqualGapsTheFirstFoundWins) {
    IndividualSeeker& hero = Hero();
    IndividualAttribute& first = Enemy({3, 0, 0});
    Enemy({-3, 0, 0});
    Enemy({0, 0, 3});
    EXPECT_EQ(hero.GetClosestTarget(), &first);
}

TEST_F(IndividualSeekerTest, FindingOnlyCollidersWithoutAUnitFindsNothingAndClearsTheMuzzle) {
    IndividualSeeker& hero = Hero();
    const auto* attack = hero.GetComponent<IndividualAttack>();
    engine::GameObject& part = engine::GameObject::Create("Part");
    // The part is on the enemies' layer and nearer than the real enemy, so the search meets it and
    // must pass over it, both beside an enemy and when nothing else is left.
    part.SetLayer(engine::LayerMask::NameToLayer("Enemy"));
    part.transform().SetPosition({1, 0, 0});
    part.AddComponent<engine::SphereCollider>();
    IndividualAttribute& enemy = Enemy({4, 0, 0});
    MuzzleEffect(hero);
    EXPECT_EQ(hero.GetTarget(), &enemy);
    EXPECT_TRUE(attack->HasEffect()) << "a target keeps the muzzle effect";

    enemy.transform().SetPosition({40, 0, 0});
    // The steps let physics take over the enemy's new position before the next search.
    Step(3);
    EXPECT_EQ(hero.GetTarget(), nullptr);
    // The effect has to be gone as soon as GetTarget returns null, with no frame in between.
    EXPECT_FALSE(attack->HasEffect());
    // The part was not made through Unit, so the test removes it itself.
    engine::Object::Destroy(&part);
}

TEST_F(IndividualSeekerTest, AnEnemyFindsNothingAsleepThenHoldsTheFirstSoldierUntilItIsGone) {
    IndividualAttribute& first = Unit(1000, BattleArray::Blue, {0, 0, 20});
    IndividualAttribute& second = Unit(1000, BattleArray::Blue, {0, 0, 1});
    auto& seeker = *Enemy({}).GetComponent<IndividualSeeker>();
    EXPECT_EQ(seeker.currentSeekerType, SeekerType::RandomTarget);
    MuzzleEffect(seeker);
    EXPECT_EQ(seeker.GetTarget(), nullptr) << "asleep";
    EXPECT_FALSE(seeker.GetComponent<IndividualAttack>()->HasEffect());

    seeker.SeekerSwitch = true;
    EXPECT_EQ(seeker.GetTarget(), &first) << "the first of the squad, not the nearest";
    // The unit stays in the scene for a while after this call. It is still held 1 second later and
    // is gone after 2.6 seconds in all, when the seeker moves on to the next soldier. Its address
    // is compared only while it still exists.
    first.DestorySelf();
    StepSeconds(1);
    EXPECT_EQ(seeker.GetTarget(), &first) << "a dying target is held";
    StepSeconds(1.6f);
    EXPECT_EQ(seeker.GetTarget(), &second);

    second.DestorySelf();
    StepSeconds(2.6f);
    EXPECT_EQ(seeker.GetTarget(), nullptr) << "no soldier left";
}

// The frame before any direction is given must leave the rotation alone, since a zero vector has
// no facing to turn to.
TEST_F(IndividualSeekerTest, TheUnitTurnsAFifthOfTheWayPerFrameTowardsItsDirection) {
    IndividualAttribute& unit = Unit(1000, BattleArray::Blue);
    auto& rotate = *unit.GetComponent<IndividualRotate>();
    Step();
    EXPECT_EQ(unit.transform().rotation(), engine::Quaternion::identity) << "no direction";

    rotate.RotateTarget({1, 0, 0});
    Step();
    // The expected turn is built with Lerp and not as a fifth of 90 degrees: blending the
    // components gives about 17.1 degrees, not 18.
    const engine::Quaternion once = engine::Quaternion::Lerp(
        engine::Quaternion::identity, engine::Quaternion::LookRotation({1, 0, 0}), 0.2f);
    EXPECT_NEAR(engine::Quaternion::Angle(unit.transform().rotation(), once), 0, 0.01f);
}

// Cases on both sides of forward show that the size of the angle counts and not its sign. No frame
// runs, so the unit keeps facing forward while only the wanted direction changes.
TEST_F(IndividualSeekerTest, CheckShootDisarmsAUnitFacingTenDegreesOrMoreAway) {
    IndividualAttribute& unit = Unit(1000, BattleArray::Blue);
    auto& rotate = *unit.GetComponent<IndividualRotate>();
    const struct {
        float degrees;
        bool canAttack;
    } cases[] = {{12, false}, {-12, false}, {9, true}, {-9, true}, {0, true}, {180, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.degrees);
        // Set again in each round because CheckShoot can only clear the flag; one disarmed case
        // would otherwise spoil those after it.
        unit.CanAttack = true;
        rotate.RotateTarget(engine::Quaternion::Euler(0, c.degrees, 0) * Vector3(0, 0, 3));
        rotate.CheckShoot();
        EXPECT_EQ(unit.CanAttack, c.canAttack);
    }
    unit.CanAttack = false;
    rotate.RotateTarget(Vector3::forward);
    rotate.CheckShoot();
    EXPECT_FALSE(unit.CanAttack) << "facing the target never re-arms a unit";
    // A zero direction has no angle to compare, so the flag must stay as it was.
    rotate.RotateTarget(Vector3::zero);
    unit.CanAttack = true;
    rotate.CheckShoot();
    EXPECT_TRUE(unit.CanAttack);
}

}  // namespace
