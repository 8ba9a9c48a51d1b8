// The squad's unit kinds: what one attack fires (projectiles and their records, muzzle effects,
// the voice), the attack-effect records they carry, the immediate damage of cones, drain and
// wave, and that nothing at all happens while the unit may not attack.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "battle/effects/AoeCircle.h"
#include "battle/effects/BuffBullet.h"
#include "battle/effects/LightChain.h"
#include "battle/units/IndividualAttribute.h"
#include "core/services/AudioManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/battle/SoldierKindFixture.h"

namespace {

using battle_test::SoldierKindFixture;
using engine::Vector3;

class SoldierKindsTest : public SoldierKindFixture {
protected:
    static int Voices() {
        // Counts the audio sources on the manager's object. Sources from earlier rows may still be
        // there, so tests compare the count before and after an attack instead of using it alone.
        return static_cast<int>(
            AudioManager::Instance().gameObject().GetComponents<engine::AudioSource>().size());
    }
};

// Where a kind's bullets end, before the turns of the row.
enum class End { Aim, ExtendedAim, TargetPosition, TargetHitPoint };

// One row of expectations for a single attack with the default range 2. When `bullets` is 0, the
// columns from bulletType to turns are never compared.
struct Shot {
    int32_t id;
    int bullets;
    std::string bulletType;
    float speed;
    // The bullet's own damage. It is 0 for 1003, whose 4 points are carried by the attack effect
    // instead.
    float damage;
    // Whether the record names the enemy as its target; if false, the target must be null.
    bool targetSet;
    bool canFollow;
    bool canPenetrate;
    std::string hitEffect;
    End end;
    // Turns of the end point about the unit, per bullet, in firing order.
    std::vector<float> turns;
    // Muzzle effects after one attack, and whether the held one is in effectList.
    std::vector<std::string> muzzle;
    bool inEffectList;
    bool voiced;
};

// Row 1002, as an example: three straight bullets of speed 15 and damage 4 that name the enemy as
// target, end at the aim point turned by 15, 0 and -15 degrees, leave nothing at the muzzle and
// play one voice. The order of the turns is the firing order, which is why 1013 lists them the
// other way round.
const Shot kShots[] = {
    {1000,
     1,
     "BulletLine",
     15,
     4,
     false,
     false,
     false,
     "AssaultBulletOnhit",
     End::Aim,
     {0},
     {"AssaultFire(Clone)"},
     false,
     true},
    {1001,
     1,
     "BulletLine",
     15,
     4,
     false,
     false,
     false,
     "AssaultBulletOnhit",
     End::Aim,
     {0},
     {"AssaultFire(Clone)"},
     false,
     true},
    {1201,
     1,
     "BulletLine",
     15,
     4,
     false,
     false,
     false,
     "AssaultBulletOnhit",
     End::Aim,
     {0},
     {"AssaultFire(Clone)"},
     false,
     false},
    {1002,
     3,
     "BulletLine",
     15,
     4,
     true,
     false,
     false,
     "AssaultBulletOnhit",
     End::Aim,
     {15, 0, -15},
     {},
     false,
     true},
    {1003,
     1,
     "BulletParabola",
     5,
     0,
     false,
     false,
     false,
     "",
     End::TargetPosition,
     {0},
     {},
     false,
     false},
    {1004,
     1,
     "BulletLine",
     15,
     4,
     true,
     true,
     false,
     "AssaultBulletOnhit",
     End::TargetHitPoint,
     {0},
     {"Sniper(Clone)"},
     false,
     true},
    {1005,
     1,
     "BulletLine",
     15,
     4,
     true,
     false,
     true,
     "AssaultBulletOnhit",
     End::ExtendedAim,
     {0},
     {},
     false,
     true},
    {1006,
     1,
     "BulletLine",
     15,
     4,
     false,
     false,
     false,
     "",
     End::Aim,
     {1},
     {"MachineGun(Clone)"},
     true,
     true},
    {1008,
     1,
     "BulletLine",
     15,
     4,
     true,
     false,
     true,
     "AssaultBulletOnhit",
     End::ExtendedAim,
     {0},
     {},
     false,
     true},
    {1013,
     3,
     "BulletLine",
     15,
     4,
     true,
     false,
     true,
     "AssaultBulletOnhit",
     End::ExtendedAim,
     {-15, 0, 15},
     {},
     false,
     true},
    {1101,
     1,
     "BulletLine",
     10,
     4,
     false,
     false,
     false,
     "",
     End::TargetPosition,
     {0},
     {},
     false,
     true},
    {1007, 0, "", 0, 0, false, false, false, "", End::Aim, {}, {"FireGun(Clone)"}, true, true},
    {1009, 0, "", 0, 0, false, false, false, "", End::Aim, {}, {}, false, false},
    {1010, 0, "", 0, 0, false, false, false, "", End::Aim, {}, {}, false, true},
    {1011, 0, "", 0, 0, false, false, false, "", End::Aim, {}, {}, false, true},
    {1014, 0, "", 0, 0, false, false, false, "", End::Aim, {}, {"FrostGun(Clone)"}, false, true},
    {1015, 0, "", 0, 0, false, false, false, "", End::Aim, {}, {}, false, true},
};

// The end point of `end` for the fixture's soldier (muzzle (0, 0.6, 0.3), distance 6, range 2)
// and enemy (at (0, 0, 4), hit point (0, 0.6, 4)), turned by `turn` about the soldier's position
// (the origin): positive turns go towards +x.
Vector3 Expected(End end, float turn) {
    float z = 0;
    // Muzzle and hit point share the height 0.6, so aiming between them stays level; only
    // TargetPosition ends on the ground.
    float y = 0.6f;
    switch (end) {
        case End::Aim:
            // Attack distance 6 measured from the muzzle: 6.3.
            z = 0.3f + 6;
            break;
        case End::ExtendedAim:
            // The distance is multiplied by the range number 2, giving 12.3 from the origin.
            z = 0.3f + 6 * 2;
            break;
        case End::TargetPosition:
            z = 4;
            y = 0;
            break;
        case End::TargetHitPoint:
            z = 4;
            break;
    }
    const float radians = turn * engine::Mathf::Deg2Rad;
    // Turned about the origin and not about the muzzle, so the whole z takes part: Aim with 15
    // degrees gives x = 6.3 * sin 15 = 1.63 and z = 6.3 * cos 15 = 6.09.
    return {z * std::sin(radians), y, z * std::cos(radians)};
}

TEST_F(SoldierKindsTest, OneAttackFiresWhatTheKindFires) {
    for (const Shot& row : kShots) {
        SCOPED_TRACE(row.id);
        IndividualAttack& kind = Arm(row.id);
        IndividualAttribute& enemy = Enemy();
        // Taken just before the attack, so that only the voice of this attack is counted.
        const int voicesBefore = Voices();
        kind.Attack();
        EXPECT_EQ(Voices() - voicesBefore, row.voiced ? 1 : 0) << "voice";
        EXPECT_EQ(MuzzleEffects(*kind.attribute), row.muzzle);
        EXPECT_EQ(kind.effectList.size(), row.inEffectList ? 1u : 0u);
        // No frame has run since the attack, so the bullets have neither moved nor hit anything
        // and their records are as fired.
        const std::vector<BulletBase*> bullets = Bullets();
        // Has to stop the test on a wrong count, because the loop below uses the bullet's index to
        // read row.turns.
        ASSERT_EQ(bullets.size(), static_cast<size_t>(row.bullets));
        for (size_t i = 0; i < bullets.size(); ++i) {
            const BulletData& data = bullets[i]->bulletData;
            EXPECT_EQ(bullets[i]->GetType().name, row.bulletType);
            EXPECT_EQ(data.bulletName,
                      "Soldier" + std::to_string(row.id) + "/Bullet" + std::to_string(row.id));
            EXPECT_EQ(data.bulletOrigin.get(), kind.attribute.get());
            EXPECT_EQ(data.bulletTarget.get(), row.targetSet ? &enemy : nullptr);
            EXPECT_FLOAT_EQ(data.speed, row.speed);
            EXPECT_FLOAT_EQ(data.bulletAttack, row.damage);
            EXPECT_EQ(data.canFollow, row.canFollow);
            EXPECT_EQ(data.canPenetrate, row.canPenetrate);
            EXPECT_EQ(data.hitEffectName, row.hitEffect);
            // Pairs bullet i with turn i, which relies on Bullets returning them in creation
            // order.
            const Vector3 end = Expected(row.end, row.turns[i]);
            EXPECT_NEAR(data.bulletFarthestPosition.x, end.x, 1e-4f) << "bullet " << i;
            EXPECT_NEAR(data.bulletFarthestPosition.y, end.y, 1e-4f) << "bullet " << i;
            EXPECT_NEAR(data.bulletFarthestPosition.z, end.z, 1e-4f) << "bullet " << i;
        }
        // Removes this row's units, bullets and effects, so that the next row counts only its own.
        NewBattle();
    }
}

// The attack-effect records a bullet carries: its class and the fields of its record.
struct Carried {
    // A row may stop after the class name; the defaults below then stand for the rest. For an
    // empty class name they are never compared, since there is no effect to read.
    int32_t id;
    const char* effectClass;  // empty: none
    bool isA(const AttackEffectBase* effect) const {
        const std::string name = effectClass;
        // The cast yields null for a different class and also for a missing effect, so both make
        // the check fail.
        if (name == "AoeCircle") return dynamic_cast<const AoeCircle*>(effect);
        if (name == "LightChain") return dynamic_cast<const LightChain*>(effect);
        if (name == "BuffBullet") return dynamic_cast<const BuffBullet*>(effect);
        // Reached for the empty name, where having no effect at all is the match.
        return !effect;
    }
    BattleArray side = BattleArray::Green;
    // Whether the record's origin is the firing unit; otherwise it must be null.
    bool fromUnit = false;
    float damage = 0;
    float range = 0;
    float rangeSupply = 0;
    const char* effectName = "";
    AttackEffectType type = AttackEffectType::Orgin;
    // Whether the record carries one HitBack buff; if false, its buff list must be empty.
    bool knockBack = false;
};

// In these rows 1003 hurts within 2, the default range number of Arm, while 1008 has 6, equal to
// the attack distance, as range and 2 as rangeSupply. The effect of 1002 does no damage and only
// knocks back.
const Carried kCarried[] = {
    {1000, ""},
    {1005, ""},
    {1003, "AoeCircle", BattleArray::Red, true, 4, 2, 0, "Blast", AttackEffectType::Position},
    {1008, "LightChain", BattleArray::Red, true, 4, 6, 2, "", AttackEffectType::Target},
    {1002, "BuffBullet", BattleArray::Green, false, 0, 0, 0, "", AttackEffectType::Orgin, true},
};

TEST_F(SoldierKindsTest, BulletsCarryTheirKindsAttackEffect) {
    for (const Carried& row : kCarried) {
        SCOPED_TRACE(row.id);
        IndividualAttack& kind = Arm(row.id);
        Enemy();
        kind.Attack();
        const std::vector<BulletBase*> bullets = Bullets();
        // Without a bullet the loop below would check nothing and the row would pass.
        ASSERT_FALSE(bullets.empty());
        std::vector<const AttackEffectBase*> seen;
        for (BulletBase* bullet : bullets) {
            const AttackEffectBase* effect = bullet->bulletData.bulletAttackEffect.get();
            // Ends the test on the wrong class, before the fields of the record are read.
            ASSERT_TRUE(row.isA(effect));
            // A null effect has passed isA here, so the row expects none and there is nothing more
            // to compare.
            if (!effect) continue;
            // The three bullets of 1002 must carry three different effect objects; a shared one
            // would be found in `seen`.
            EXPECT_EQ(std::count(seen.begin(), seen.end(), effect), 0) << "one effect per bullet";
            seen.push_back(effect);
            const AttackEffectData& data = effect->attackEffectData;
            EXPECT_EQ(data.targetBattleArray, row.side);
            EXPECT_EQ(data.origin.get(), row.fromUnit ? kind.attribute.get() : nullptr);
            EXPECT_FLOAT_EQ(data.damage, row.damage);
            EXPECT_FLOAT_EQ(data.range, row.range);
            EXPECT_FLOAT_EQ(data.rangeSupply, row.rangeSupply);
            EXPECT_EQ(data.effectName, row.effectName);
            EXPECT_EQ(data.attackEffectType, row.type);
            // Checked with an assertion because buffList[0] is read below.
            ASSERT_EQ(data.buffList.size(), row.knockBack ? 1u : 0u);
            if (!row.knockBack) continue;
            // The knock-back numbers are the same for any row that sets knockBack, so they stand
            // here and not in the table.
            const BuffData& buff = data.buffList[0];
            EXPECT_EQ(buff.buffType, BuffType::HitBack);
            EXPECT_FLOAT_EQ(buff.buffParam, 0.1f);
            EXPECT_FLOAT_EQ(buff.interval, 0.2f);
            EXPECT_FLOAT_EQ(buff.duration, 0);
            EXPECT_EQ(buff.buffUpdateType, BuffUpdateType::Only);
            EXPECT_EQ(buff.paramType, ParamType::Fiexd);
            EXPECT_EQ(buff.buffOrigin.get(), kind.attribute.get());
        }
        NewBattle();
    }
}

// Kinds that hurt without a bullet: the cones at once or after their delay, the drain at once,
// the zone once the enemy is inside it, the laser once per beam, the dash's wave on its way.
TEST_F(SoldierKindsTest, KindsWithoutBulletsHurtTheEnemyOnce) {
    struct Row {
        int32_t id;
        float range;
        int framesBefore;  // frames after which it has not hurt yet
        int framesAfter;   // frames after which it has hurt, once
    };
    // The frame pairs bracket the moment of damage. 1007 has not hurt after 24 frames (0.4 s) but
    // has after 36 (0.6 s); 1009 lies between 45 and 55, around its wave at frame 50; 1014 and
    // 1015 hurt within Attack itself. The 40 frames of 1011 outlast its whole beam, so a second
    // hit would show.
    const Row rows[] = {{1014, 60, 0, 0}, {1015, 2, 0, 0},   {1007, 60, 24, 36},
                        {1010, 2, 0, 2},  {1011, 60, 0, 40}, {1009, 2, 45, 55}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        IndividualAttack& kind = Arm(row.id, row.range);
        IndividualAttribute& enemy = Enemy();
        kind.Attack();
        Step(row.framesBefore);
        // Kinds with 0 here have already hurt the enemy, so the check for no damage yet does not
        // apply to them.
        if (row.framesAfter > 0) {
            EXPECT_FLOAT_EQ(Lost(enemy), 0);
            Step(row.framesAfter - row.framesBefore);
        }
        // Equality with one attack's damage also rules out a second hit up to this frame.
        EXPECT_FLOAT_EQ(Lost(enemy), kAttack);
        NewBattle();
    }
}

TEST_F(SoldierKindsTest, TheFlameConeDoublesInTheFirstChapterTheFrostConeDoesNot) {
    struct Row {
        int32_t id;
        int32_t chap;
        float lost;
    };
    // With an attack of 4, the flame cone takes 8 in chapter 1 and 4 in chapter 2, while the frost
    // cone takes 4 in chapter 1 as well.
    for (const Row& row :
         {Row{1007, 1, 2 * kAttack}, Row{1007, 2, kAttack}, Row{1014, 1, kAttack}}) {
        SCOPED_TRACE(row.id);
        SCOPED_TRACE(row.chap);
        // Set before the attack, since the fixture starts its battles in chapter 2.
        data().CurrentChap = row.chap;
        IndividualAttack& kind = Arm(row.id, 60);
        IndividualAttribute& enemy = Enemy();
        kind.Attack();
        // The flame cone's damage is the one of the attack, not of half a second later.
        kind.attribute->BaseAttack = 100;
        // Longer than the flame's delay of about half a second, so its damage has landed; had it
        // used the new attack of 100, the loss would be far above 8.
        StepSeconds(0.6f);
        EXPECT_FLOAT_EQ(Lost(enemy), row.lost);
        NewBattle();
    }
}

TEST_F(SoldierKindsTest, NoKindDoesAnythingWhileItMayNotAttack) {
    for (int32_t id : kKinds) {
        SCOPED_TRACE(id);
        // The range of 60 gives cones and laser a real width, so that a missing hit is due to
        // CanAttack and not to a cone too narrow to reach the enemy.
        IndividualAttack& kind = Arm(id, 60);
        IndividualAttribute& enemy = Enemy();
        // Switched off after Arm, on a unit that is otherwise ready and has an enemy in front of
        // it.
        kind.attribute->CanAttack = false;
        const int voices = Voices();
        kind.Attack();
        EXPECT_EQ(Voices(), voices);
        EXPECT_TRUE(MuzzleEffects(*kind.attribute).empty());
        // 120 frames outlast the delayed actions too, such as the flame's half second, the repeats
        // 0.1 s apart and the dash of 100 frames.
        Step(120);
        EXPECT_TRUE(Bullets().empty());
        EXPECT_TRUE(objects().effectRoot->children().empty());
        EXPECT_FLOAT_EQ(Lost(enemy), 0);
        // A unit that had started a dash and not come back would be away from its slot.
        EXPECT_EQ(kind.gameObject().transform().position(), Vector3::zero);
        NewBattle();
    }
}

// With the target's hit point at the muzzle there is no direction to it: the rifle fires along
// the unit's forward.
TEST_F(SoldierKindsTest, ATargetAtTheMuzzleIsAimedAtAlongTheUnitsForward) {
    IndividualAttack& kind = Arm(1000);
    // Turned to face +x, so that firing along the unit's forward differs from firing along the
    // world's +z.
    kind.transform().SetRotation(engine::Quaternion::Euler(0, 90, 0));
    // Read after the turn, which has carried the muzzle from (0, 0.6, 0.3) to (0.3, 0.6, 0).
    const Vector3 muzzle = kind.attribute->BulletPoint->position();
    // The enemy's hit point lies 0.6 above its position, so placing it on the ground below the
    // muzzle brings both points together.
    Enemy({muzzle.x, 0, muzzle.z});
    kind.Attack();
    const std::vector<BulletBase*> bullets = Bullets();
    ASSERT_EQ(bullets.size(), 1u);
    const Vector3 end = bullets[0]->bulletData.bulletFarthestPosition;
    // The full distance along +x: 0.3 + 6 = 6.3, with height and z unchanged.
    EXPECT_NEAR(end.x, muzzle.x + kDistance, 1e-4f);
    EXPECT_NEAR(end.y, muzzle.y, 1e-4f);
    EXPECT_NEAR(end.z, muzzle.z, 1e-4f);
}

}  // namespace
