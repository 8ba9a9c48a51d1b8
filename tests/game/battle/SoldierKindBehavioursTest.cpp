// The squad's kinds whose attack is a behaviour of its own: the machine gun's sweep, the enlarged
// repeats, the laser's beams, the drain and the dash.
#include <gtest/gtest.h>

#include <vector>

#include "battle/units/IndividualAttribute.h"
#include "battle/units/kinds/Soldier1006.h"
#include "battle/units/kinds/Soldier1009.h"
#include "battle/units/kinds/Soldier1015.h"
#include "core/data/PlayerModel.h"
#include "engine/anim/LineRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "game/battle/SoldierKindFixture.h"

namespace {

using battle_test::SoldierKindFixture;
using engine::Vector3;

class SoldierKindBehavioursTest : public SoldierKindFixture {
protected:
    // Called between Arm and Attack, so that the attack finds the unit already enlarged.
    static void Enlarge(IndividualAttack& kind) {
        kind.attribute->MainRoot->SetLocalScale(Vector3::one * 1.5f);
    }
    // The live bullets as objects, for Collect.
    std::vector<engine::Object*> BulletObjects() const {
        // Widens the pointers to engine::Object, the element type that Collect compares by
        // identity; Beams does the same for the laser's objects.
        std::vector<engine::Object*> found;
        for (BulletBase* bullet : Bullets()) found.push_back(bullet);
        return found;
    }
    std::vector<engine::Object*> Beams() const {
        std::vector<engine::Object*> found;
        for (engine::GameObject* beam : Effects("LaserEyes")) found.push_back(beam);
        return found;
    }
    // Bearing of point 1 of the beam's first line, from the muzzle.
    float BeamBearing(const engine::GameObject& beam, const IndividualAttribute& unit) const {
        // Child 0 is the "Left" line of the LaserEyes template. Bearing measures from the origin,
        // so the muzzle position has to be subtracted first.
        const auto* line = beam.transform().GetChild(0)->GetComponent<engine::LineRenderer>();
        return Bearing(line->GetPosition(1) - unit.BulletPoint->position());
    }
};

// The angle moves one degree per shot: shot 1 is at 1, shot 16 at 16, then it turns back and
// reaches -16 after 32 more shots, at shot 48. Shot 49 is at -15, on the way up again.
TEST_F(SoldierKindBehavioursTest, TheMachineGunSweepsFromPlusToMinusSixteenDegrees) {
    auto& gun = static_cast<Soldier1006&>(Arm(1006));
    Enemy();
    std::vector<float> bearings;
    for (int shot = 1; shot <= 49; ++shot) {
        gun.Attack();
        // No frame runs between the attacks, so the newest bullet is last in the list. The end
        // point is turned about the soldier, who stands at the origin, so its bearing needs no
        // subtraction of the muzzle.
        bearings.push_back(Bearing(Bullets().back()->bulletData.bulletFarthestPosition));
    }
    EXPECT_NEAR(bearings[0], 1, 1e-3f);
    EXPECT_NEAR(bearings[15], 16, 1e-3f) << "shot 16";
    EXPECT_NEAR(bearings[16], 15, 1e-3f) << "shot 17";
    EXPECT_NEAR(bearings[47], -16, 1e-3f) << "shot 48";
    EXPECT_NEAR(bearings[48], -15, 1e-3f) << "shot 49";
    EXPECT_EQ(gun._angleIndex, -15);
    EXPECT_EQ(MuzzleEffects(*gun.attribute).size(), 1u) << "the flash is held, not repeated";
    EXPECT_EQ(gun.effectList.size(), 1u);
}

TEST_F(SoldierKindBehavioursTest, TheEnlargedFlameIsHeldAtTwiceItsSize) {
    IndividualAttack& flamer = Arm(1007, 60);
    Enemy();
    Enlarge(flamer);
    flamer.Attack();
    // The second attack must reuse the held flame; a second child under the muzzle would fail the
    // size check below.
    flamer.Attack();
    const std::vector<engine::Transform*>& held = flamer.attribute->BulletPoint->children();
    ASSERT_EQ(held.size(), 1u);
    EXPECT_EQ(held[0]->localScale(), Vector3::one * 2);
}

// Enlarged units repeat their attack 0.1 s apart: the grenadier only while it has a target, the
// volley of 1013 and the laser's beams whether or not.
TEST_F(SoldierKindBehavioursTest, EnlargedRepeatsKeepTheirPaceWithoutATarget) {
    struct Row {
        int32_t id;
        int min;
        int maxExcluded;
        int perRepeat;
        bool needsTarget;
    };
    // The upper bound is excluded, so 1003 attacks 3 or 4 times, 1013 2 or 3 times with three
    // bullets each, and 1011 3 to 5 times with one beam each.
    const Row rows[] = {{1003, 3, 5, 1, true}, {1013, 2, 4, 3, false}, {1011, 3, 6, 1, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        IndividualAttack& kind = Arm(row.id, 10);
        IndividualAttribute& enemy = Enemy();
        Enlarge(kind);
        // Seeding, drawing and seeding again predicts the number the attack will draw. This holds
        // only while the repeat count is the first number the attack takes from Random, with the
        // same bounds.
        engine::Random::SetSeed(17);
        const int repeats = engine::Random::Range(row.min, row.maxExcluded);
        engine::Random::SetSeed(17);
        kind.Attack();
        engine::Object::Destroy(&enemy.gameObject());
        // The laser leaves no bullets, so its beams are counted instead.
        const auto shots = [&] { return row.id == 1011 ? Beams() : BulletObjects(); };
        // Gone in this frame's end; back in time for the third repeat, at 0.2 s.
        Seen seen;
        // Nine frames are 0.15 s, which covers the attack at 0 s and the repeat at 0.1 s. That
        // gives 6 bullets for 1013 and 2 beams for 1011, but 1 grenade for 1003, whose repeat
        // found no target.
        Collect(9, shots, seen);
        EXPECT_EQ(seen.size(), row.needsTarget ? 1u : 2u * row.perRepeat) << "first 0.15 s";
        if (row.needsTarget) Enemy();
        Collect(60, shots, seen);
        // The grenadier loses just the repeat at 0.1 s: with 4 drawn, 3 grenades are seen. The
        // volley loses none: with 3 drawn, 9 bullets.
        EXPECT_EQ(static_cast<int>(seen.size()),
                  row.needsTarget ? repeats - 1 : repeats * row.perRepeat);
        NewBattle();
    }
}

// With a cone of 60 degrees the beam starts one degree inside the edge at -30 and turns 2 degrees
// a frame: -27 after one frame, -29 + 29 * 2 = 29 after 29 frames. The next turn would leave the
// cone, and the beam goes.
TEST_F(SoldierKindBehavioursTest, TheLaserTurnsTwoDegreesAFrameAcrossItsCone) {
    IndividualAttack& laser = Arm(1011, 60);
    IndividualAttribute& enemy = Enemy();
    laser.Attack();
    const std::vector<engine::GameObject*> beams = Effects("LaserEyes");
    ASSERT_EQ(beams.size(), 1u);
    engine::Ref<engine::GameObject> beam = beams[0];
    EXPECT_NEAR(BeamBearing(*beam, *laser.attribute), -29, 1e-3f);
    Step();
    EXPECT_NEAR(BeamBearing(*beam, *laser.attribute), -27, 1e-3f);
    const auto* second = beam->transform().GetChild(1)->GetComponent<engine::LineRenderer>();
    // Point 0 is the start of a line; the second line has to begin at the muzzle like the first.
    EXPECT_EQ(second->GetPosition(0), laser.attribute->BulletPoint->position());
    Step(28);
    EXPECT_NEAR(BeamBearing(*beam, *laser.attribute), 29, 1e-3f);
    Step();
    EXPECT_FALSE(beam) << "gone once the angle reaches the cone's width";
    EXPECT_FLOAT_EQ(Lost(enemy), kAttack);
}

// Every beam keeps its own list of the units it hurt, also while the beams of an earlier attack
// still sweep: each beam hurts the enemy once.
TEST_F(SoldierKindBehavioursTest, EachLaserBeamHurtsAnEnemyOnce) {
    IndividualAttack& laser = Arm(1011, 60);
    IndividualAttribute& enemy = Enemy();
    // The later attacks come while the earlier beam crosses the enemy.
    laser.Attack();
    // After 14 frames a beam stands at -29 + 28 = -1 degrees, just short of the enemy straight
    // ahead. The next attack therefore starts while the earlier beam is about to hurt it.
    Step(14);
    laser.Attack();
    Step(14);
    laser.Attack();
    EXPECT_EQ(Effects("LaserEyes").size(), 3u);
    // A beam lives for 30 frames, so 40 frames outlast the third one too.
    Step(40);
    EXPECT_TRUE(Effects("LaserEyes").empty());
    EXPECT_FLOAT_EQ(Lost(enemy), 3 * kAttack);
}

TEST_F(SoldierKindBehavioursTest, ALaserWithoutAConeRemovesItsBeamAtOnceAndHurtsNobody) {
    for (float range : {1.0f, 0.0f}) {
        SCOPED_TRACE(range);
        IndividualAttack& laser = Arm(1011, range);
        IndividualAttribute& enemy = Enemy();
        laser.Attack();
        const std::vector<engine::GameObject*> beams = Effects("LaserEyes");
        ASSERT_EQ(beams.size(), 1u);
        // The beam is still listed because this fixture's Effects also returns objects marked for
        // destruction.
        EXPECT_TRUE(beams[0]->isDestroying());
        Step(5);
        EXPECT_FLOAT_EQ(Lost(enemy), 0);
        NewBattle();
    }
}

TEST_F(SoldierKindBehavioursTest, TheDrainHealsTheSquadByOnePointPerAttackAtMost) {
    auto& drain = static_cast<Soldier1015&>(Arm(1015));
    drain.attribute->BaseAttack = 50;
    IndividualAttribute& enemy = Enemy();
    // Lowers the squad's health first, so that there is room for the three points of healing.
    player().RefreshBattleHp(-20, false);
    const float hp = player().GetCurBattleHp();
    for (int i = 0; i < 3; ++i) drain.Attack();
    EXPECT_FLOAT_EQ(player().GetCurBattleHp(), hp + 3);
    // Each attack adds its 50 damage to curAddHp and pays one point out as healing, which leaves
    // 150 - 3 = 147.
    EXPECT_FLOAT_EQ(drain.curAddHp, 3 * 50 - 3);
    EXPECT_FLOAT_EQ(Lost(enemy), 3 * 50);
}

TEST_F(SoldierKindBehavioursTest, TheDrainBeamFollowsTheTargetAndGoesWithIt) {
    auto& drain = static_cast<Soldier1015&>(Arm(1015));
    IndividualAttribute& enemy = Enemy();
    drain.Attack();
    drain.Attack();
    ASSERT_EQ(Effects("Absorb").size(), 1u) << "one beam for many attacks";
    // Kept as a Ref, so that the check after the enemy's end can tell that this very line is gone.
    engine::Ref<engine::LineRenderer> line = drain.lineAbsorb;
    // Moved sideways, so that a beam still drawn to the old place would be noticed.
    enemy.transform().SetPosition({1, 0, 4});
    Step();
    EXPECT_EQ(line->GetPosition(0), drain.attribute->BulletPoint->position());
    EXPECT_EQ(line->GetPosition(1), enemy.GetHitPoint());
    engine::Object::Destroy(&enemy.gameObject());
    Step(2);
    EXPECT_FALSE(line);
    Enemy();
    drain.Attack();
    EXPECT_EQ(Effects("Absorb").size(), 1u) << "a new beam at the next attack";
}

class DashTest : public SoldierKindBehavioursTest {
protected:
    Soldier1009& Charger() { return static_cast<Soldier1009&>(Arm(1009)); }
};

// Frames counted from the attack: still at the slot after 19, no damage after 49, the wave hurts
// at 50, the unit is at the enemy after 89, nearly back after 99, and armed again with the task
// cleared at 100.
TEST_F(DashTest, TheDashHoldsTheAttackForAHundredFramesAndReturns) {
    Soldier1009& charger = Charger();
    IndividualAttribute& enemy = Enemy();
    charger.Attack();
    EXPECT_FALSE(charger.attribute->CanAttack);
    const engine::TaskHandle dash = charger._dashTask;
    EXPECT_TRUE(dash);
    Step(19);
    EXPECT_EQ(charger.transform().position(), Vector3::zero) << "wind-up";
    Step(30);
    EXPECT_FLOAT_EQ(Lost(enemy), 0);
    Step();
    EXPECT_FLOAT_EQ(Lost(enemy), kAttack) << "the wave after approach step 30";
    Step(39);
    EXPECT_NEAR(charger.transform().position().z, kEnemyAt.z, 1e-3f);
    // Forced on so that CanAttack does not stop this call; the running dash task alone must
    // prevent a second dash. It is switched off again below, so that the later change to true can
    // only come from the dash ending.
    charger.attribute->CanAttack = true;
    charger.Attack();
    EXPECT_EQ(charger._dashTask, dash) << "no second dash meanwhile";
    charger.attribute->CanAttack = false;
    Step(10);
    EXPECT_FALSE(charger.attribute->CanAttack);
    EXPECT_LT(charger.transform().position().z, 0.2f) << "back near its slot";
    Step();
    EXPECT_TRUE(charger.attribute->CanAttack);
    EXPECT_FALSE(charger._dashTask);
    EXPECT_FLOAT_EQ(Lost(enemy), kAttack);
}

// The dash ends, cleared, whatever happens to the target or the unit meanwhile; only a live unit
// in a running battle is armed again.
TEST_F(DashTest, TheDashAlwaysEndsAndRearmsOnlyALiveUnitInARunningBattle) {
    enum class Meanwhile { TargetGone, UnitDies, BattleOver };
    for (Meanwhile meanwhile :
         {Meanwhile::TargetGone, Meanwhile::UnitDies, Meanwhile::BattleOver}) {
        SCOPED_TRACE(static_cast<int>(meanwhile));
        Soldier1009& charger = Charger();
        IndividualAttribute& enemy = Enemy();
        charger.Attack();
        // Frame 30 lies after the wind-up and before the wave at frame 50, so the event strikes in
        // the middle of the approach.
        Step(30);
        switch (meanwhile) {
            case Meanwhile::TargetGone:
                engine::Object::Destroy(&enemy.gameObject());
                break;
            case Meanwhile::UnitDies:
                charger.attribute->DestorySelf();
                break;
            case Meanwhile::BattleOver:
                data().IsGameOver = true;
                break;
        }
        // Completes the 100 frames that an undisturbed dash takes.
        Step(70);
        EXPECT_FALSE(charger._dashTask);
        // Only the lost target leaves a live unit in a running battle; after the other two events
        // the attack must stay locked.
        EXPECT_EQ(charger.attribute->CanAttack, meanwhile == Meanwhile::TargetGone);
        NewBattle();
    }
}

}  // namespace
