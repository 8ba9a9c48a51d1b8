// Every unit kind played in real time through the attack loop with the game's own unit, bullet and
// effect templates: how often each squad kind fires at a standing enemy with the clip sped up and
// with the rest between clips, what it fires and what that does to the enemy, how far its area
// reaches, and what each enemy kind sends to the squad's health.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "battle/control/BloodAccount.h"
#include "battle/effects/BulletBase.h"
#include "battle/units/BuffData.h"
#include "battle/units/IndividualAttribute.h"
#include "battle/units/IndividualSeeker.h"
#include "core/data/ConfigData.h"
#include "core/services/CallBack.h"
#include "core/services/EventCenter.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "game/battle/AttackFixture.h"

namespace {

using battle_test::AttackFixture;
using engine::Vector3;

constexpr float kDamage = 3;
constexpr float kEnemyHp = 100000;
constexpr Vector3 kEnemyAt{0, 0, 4};
// Seconds of attacking counted, after the first target check.
constexpr float kSeconds = 10;

// A point `distance` from the origin at `bearing` degrees off +z, positive towards +x.
Vector3 AtBearing(float bearing, float distance) {
    const float radians = bearing * engine::Mathf::Deg2Rad;
    return {distance * std::sin(radians), 0, distance * std::cos(radians)};
}

class CombatKindsTableTest : public AttackFixture {
protected:
    CombatKindsTableTest() {
        for (const auto& row : config().Table_Monster) {
            std::fill(row->hp.begin(), row->hp.end(), static_cast<int32_t>(kEnemyHp));
        }
        for (const auto& row : config().Table_LevelRevise) row->hpRevise[0] = 1;
    }

    // The plain enemy standing still at `at`: it neither walks, nor touches, nor is pushed.
    IndividualAttribute& StandingEnemy(Vector3 at) {
        IndividualAttribute& enemy = Unit(2001, BattleArray::Red, 0, at);
        enemy.CanAttack = false;
        enemy.BaseMoveSpeed = 0;
        enemy.GetComponent<IndividualSeeker>()->SeekerSwitch = false;
        BuffData steady;
        steady.buffType = BuffType::HitBackFree;
        enemy.AddBuff(steady);
        return enemy;
    }
    // A squad soldier of kind `id` at the origin with attack speed `atkSpeed` and kDamage.
    IndividualAttribute& Soldier(int32_t id, float atkSpeed) {
        IndividualAttribute& soldier = Unit(id, BattleArray::Blue, atkSpeed);
        soldier.BaseAttack = kDamage;
        return soldier;
    }
    static float Lost(const IndividualAttribute& enemy) { return kEnemyHp - enemy.CurrentHp(); }

    // What a soldier fired and cast while the test stepped: the projectiles by class, and the
    // objects that appeared under the battle's effect root and under the soldier's muzzle.
    struct Seen {
        std::vector<engine::Ref<engine::Object>> objects;
        std::vector<std::string> names;
        int Count(const std::string& name) const {
            return static_cast<int>(std::count(names.begin(), names.end(), name));
        }
    };
    void Watch(const IndividualAttribute& soldier, Seen& seen) const {
        const auto note = [&seen](engine::Object* object, const std::string& name) {
            const engine::Ref<engine::Object> ref = object;
            if (std::find(seen.objects.begin(), seen.objects.end(), ref) != seen.objects.end()) {
                return;
            }
            seen.objects.push_back(ref);
            seen.names.push_back(name);
        };
        for (const engine::Ref<BulletBase>& bullet : objects().battleBulletList) {
            if (bullet) note(bullet.get(), bullet->GetType().name);
        }
        for (engine::Transform* child : objects().effectRoot->children()) {
            note(&child->gameObject(), child->gameObject().name());
        }
        for (engine::Transform* child : soldier.BulletPoint->children()) {
            note(&child->gameObject(), child->gameObject().name());
        }
    }
    // The first target check, then kSeconds of frames watched.
    Seen Fight(const IndividualAttribute& soldier) {
        StepToFirstCheck();
        Seen seen;
        const int frames = static_cast<int>(kSeconds * 60);
        for (int i = 0; i < frames; ++i) {
            Step();
            Watch(soldier, seen);
        }
        return seen;
    }
};

struct KindRow {
    int32_t id;
    float atkSpeed;
    // What one attack leaves: `perAttack` objects named `fired` (a projectile class or an
    // effect "(Clone)"); 0 when the attack leaves nothing of its own, counted by its hits.
    const char* fired;
    int perAttack;
    // An effect shown at least once: the muzzle flash, the held muzzle effect or the beam.
    const char* shown;
    int attacks;
    // Hits on the enemy (damage kDamage each).
    int hits;
};

void PrintTo(const KindRow& row, std::ostream* out) {
    *out << row.id << " at " << row.atkSpeed << " attacks/s";
}

class KindFireRateTest : public CombatKindsTableTest,
                         public testing::WithParamInterface<KindRow> {};

TEST_P(KindFireRateTest, AKindFiresOncePerPeriodAndHurtsTheEnemyItHits) {
    const KindRow row = GetParam();
    const IndividualAttribute& enemy = StandingEnemy(kEnemyAt);
    const Seen seen = Fight(Soldier(row.id, row.atkSpeed));
    const int attacks = row.perAttack > 0 ? seen.Count(row.fired) / row.perAttack
                                          : static_cast<int>(Lost(enemy) / kDamage);
    EXPECT_NEAR(attacks, row.attacks, 1);
    if (row.perAttack > 0) {
        EXPECT_EQ(seen.Count(row.fired) % row.perAttack, 0);
    }
    EXPECT_NEAR(Lost(enemy), row.hits * kDamage, kDamage);
    if (*row.shown) {
        EXPECT_GE(seen.Count(row.shown), 1) << row.shown;
    }
}

// Sped up: 2.5 attacks a second (period 0.4 s) against clips of 0.6 to 0.8 s, 25 attacks in 10 s;
// the machine gun's clip is 0.4 s, the period exactly. A bullet or a delayed cone still on its way
// at the end has not hit yet.
INSTANTIATE_TEST_SUITE_P(
    SpedUpClip, KindFireRateTest,
    testing::Values(KindRow{1000, 2.5f, "BulletLine", 1, "AssaultFire(Clone)", 25, 25},
                    KindRow{1001, 2.5f, "BulletLine", 1, "AssaultFire(Clone)", 25, 25},
                    // Three bullets at +15, 0 and -15 degrees: only the middle one hits.
                    KindRow{1002, 2.5f, "BulletLine", 3, "AssaultBulletOnhit(Clone)", 25, 25},
                    KindRow{1003, 2.5f, "BulletParabola", 1, "Blast(Clone)", 25, 24},
                    KindRow{1004, 2.5f, "BulletLine", 1, "Sniper(Clone)", 25, 25},
                    KindRow{1005, 2.5f, "BulletLine", 1, "AssaultBulletOnhit(Clone)", 25, 25},
                    // The sweep passes the enemy: only shots within 7 degrees of it hit (1 to
                    // 7 degrees out, and 7 degrees back at the 25th shot).
                    KindRow{1006, 2.5f, "BulletLine", 1, "MachineGun(Clone)", 25, 8},
                    KindRow{1007, 2.5f, "", 0, "FireGun(Clone)", 24, 24},
                    KindRow{1008, 2.5f, "BulletLine", 1, "AssaultBulletOnhit(Clone)", 25, 25},
                    // The dash holds the attack for 100 frames; the next armed event after it
                    // fires: one wave every 2 s.
                    KindRow{1009, 2.5f, "ShockWave(Clone)", 1, "", 5, 5},
                    KindRow{1010, 2.5f, "SkeletonSummon(Clone)", 1, "", 25, 25},
                    KindRow{1011, 2.5f, "LaserEyes(Clone)", 1, "", 25, 25},
                    KindRow{1013, 2.5f, "BulletLine", 3, "AssaultBulletOnhit(Clone)", 25, 25},
                    KindRow{1014, 2.5f, "", 0, "FrostGun(Clone)", 25, 25},
                    KindRow{1015, 2.5f, "", 0, "Absorb(Clone)", 25, 25},
                    KindRow{1101, 2.5f, "BulletLine", 1, "", 25, 24},
                    KindRow{1201, 2.5f, "BulletLine", 1, "AssaultFire(Clone)", 25, 25}));

// Resting: 1 attack a second (period 1 s) against clips of 0.4 to 0.8 s, which rest 0.2 to 0.6 s
// between clips: 10 attacks in 10 s.
INSTANTIATE_TEST_SUITE_P(
    RestingClip, KindFireRateTest,
    testing::Values(KindRow{1000, 1, "BulletLine", 1, "AssaultFire(Clone)", 10, 10},
                    KindRow{1003, 1, "BulletParabola", 1, "Blast(Clone)", 10, 9},
                    KindRow{1006, 1, "BulletLine", 1, "MachineGun(Clone)", 10, 7},
                    KindRow{1007, 1, "", 0, "FireGun(Clone)", 10, 10},
                    KindRow{1010, 1, "SkeletonSummon(Clone)", 1, "", 10, 10},
                    KindRow{1011, 1, "LaserEyes(Clone)", 1, "", 10, 10},
                    KindRow{1015, 1, "", 0, "Absorb(Clone)", 10, 10}));

struct ReachRow {
    int32_t id;
    Vector3 inside;
    Vector3 outside;
};

void PrintTo(const ReachRow& row, std::ostream* out) {
    *out << row.id;
}

class KindReachTest : public CombatKindsTableTest, public testing::WithParamInterface<ReachRow> {};

TEST_P(KindReachTest, TheAreaHurtsAnEnemyJustInsideItsReachAndSparesOneJustOutside) {
    const ReachRow row = GetParam();
    const IndividualAttribute& target = StandingEnemy(kEnemyAt);
    const IndividualAttribute& inside = StandingEnemy(row.inside);
    const IndividualAttribute& outside = StandingEnemy(row.outside);
    Fight(Soldier(row.id, 2.5f));
    ASSERT_GT(Lost(target), 0);
    EXPECT_GT(Lost(inside), 0);
    EXPECT_EQ(Lost(outside), 0);
}

// The target stands 4 ahead; the others are farther from the soldier, so it stays the target.
// Units have a radius of 0.27; the squad kinds reach 10 (attack distance) with their real shape
// numbers.
INSTANTIATE_TEST_SUITE_P(
    Areas, KindReachTest,
    testing::Values(
        // Blast of radius 1.6 about the grenade's burst at the target's hit point, 0.52 up:
        // the edge of a unit beside the target lies 1.80 across.
        ReachRow{1003, {1.7f, 0, 4}, {2.0f, 0, 4}},
        // Flame cone of 70 degrees, frost cone of 60.
        ReachRow{1007, AtBearing(30, 6), AtBearing(40, 6)},
        ReachRow{1014, AtBearing(25, 6), AtBearing(35, 6)},
        // Zone: the trigger sphere of radius 2 at the target's position.
        ReachRow{1010, {2.1f, 0, 4}, {2.5f, 0, 4}},
        // Laser of 60 degrees: rays from 29 degrees left to 29 degrees right of the aim.
        ReachRow{1011, AtBearing(25, 6), AtBearing(36, 6)},
        // Chain: a jump of up to 10 from the hit target's hit point to a unit's edge.
        ReachRow{1008, {9.5f, 0, 4}, {10.5f, 0, 4}}));

struct EnemyRow {
    int32_t id;
    float atkSpeed;
    // Hits sent, each −CurrentAttack of the enemy.
    int hits;
};

void PrintTo(const EnemyRow& row, std::ostream* out) {
    *out << row.id;
}

class EnemyAttackTest : public CombatKindsTableTest, public testing::WithParamInterface<EnemyRow> {
protected:
    EnemyAttackTest() {
        EventCenter::AddListener(
            GameEventType::ENEMY_ATTACK, BloodAccount::StaticType(),
            CallBack<IndividualAttribute*, float>(engine::CallbackToken{this, 0},
                                                  [this](IndividualAttribute* origin, float value) {
                                                      sent.emplace_back(origin, value);
                                                  }));
    }
    ~EnemyAttackTest() override {
        EventCenter::RemoveListener(
            GameEventType::ENEMY_ATTACK, BloodAccount::StaticType(),
            CallBack<IndividualAttribute*, float>(engine::CallbackToken{this, 0},
                                                  [](IndividualAttribute*, float) {}));
    }
    std::vector<std::pair<IndividualAttribute*, float>> sent;
};

TEST_P(EnemyAttackTest, AnAwakeEnemySendsItsAttackToTheSquadByContactOrByBlast) {
    const EnemyRow row = GetParam();
    Unit(1003, BattleArray::Blue, 0);
    IndividualAttribute& enemy = Unit(row.id, BattleArray::Red, row.atkSpeed, kEnemyAt);
    StepToFirstCheck();
    StepSeconds(kSeconds);
    int hits = 0;
    for (const auto& [origin, value] : sent) {
        EXPECT_EQ(origin, &enemy);
        // A bomb that touches the soldier bursts there and then hurts it by its own 0.
        if (value == 0) continue;
        EXPECT_FLOAT_EQ(value, -enemy.CurrentAttack());
        ++hits;
    }
    EXPECT_NEAR(hits, row.hits, row.atkSpeed > 0 ? 1 : 0);
}

// Contact kinds walk up to the soldier and touch it once (touching again needs a new contact);
// the shield enemy too: it never fires, but it touches like any enemy that may attack. The
// bombers stand off and throw every 2 s: the first bomb lands about 3.3 s after their creation,
// then one every period, 4 blasts on the soldier in the 11 s.
INSTANTIATE_TEST_SUITE_P(Kinds, EnemyAttackTest,
                         testing::Values(EnemyRow{2001, 0, 1}, EnemyRow{2002, 0, 1},
                                         EnemyRow{2004, 0, 1}, EnemyRow{2005, 0, 1},
                                         EnemyRow{2003, 0.5f, 4}, EnemyRow{2006, 0.5f, 4},
                                         EnemyRow{2007, 0.5f, 4}),
                         [](const auto& kind) { return std::to_string(kind.param.id); });

}  // namespace
