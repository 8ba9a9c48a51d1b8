// The enemy kinds: the bombers' countdown circle and bomb timed by the attack period, their
// turning, the cancelled bomb of a bomber that dies, and the shield enemy's rule for bullets.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/effects/AoeCircle.h"
#include "battle/effects/BulletLine.h"
#include "battle/effects/BulletParabola.h"
#include "battle/effects/ParticleTest.h"
#include "battle/effects/SkillEffectAutoRemove.h"
#include "battle/units/IndividualAttribute.h"
#include "battle/units/kinds/Soldier2002.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/SphereCollider.h"
#include "game/battle/AttackFixture.h"

namespace {

using battle_test::AttackFixture;

constexpr int32_t kSoldierId = 1003;
// A 3-4-5 triangle: the target is exactly 5 units from a bomber at the origin, which keeps the
// expected speed and facing simple.
constexpr engine::Vector3 kTargetAt{3, 0, 4};

class EnemyKindsTest : public AttackFixture {
protected:
    // A bomber at the origin facing +z, with a squad soldier at kTargetAt as its target.
    IndividualAttack& Bomber(int32_t id, float atkSpeed) {
        Unit(kSoldierId, BattleArray::Blue, 0, kTargetAt);
        return AttackOf(Unit(id, BattleArray::Red, atkSpeed));
    }
    // The objects of the bomber's effect list that carry `T`, and those that do not.
    template <class T>
    static T* Find(const IndividualAttack& attack) {
        // Entries can be empty, so each is tested first. The list holds both the circle and the
        // bomb, and the component type tells them apart; the first match wins, and null means
        // there is none.
        for (const auto& entry : attack.effectList) {
            if (T* found = entry ? entry->GetComponent<T>() : nullptr) return found;
        }
        return nullptr;
    }
    static engine::GameObject* Circle(const IndividualAttack& attack) {
        // The circle is known by its removal component, the bomb by its BulletParabola.
        auto* remove = Find<SkillEffectAutoRemove>(attack);
        return remove ? &remove->gameObject() : nullptr;
    }
};

TEST_F(EnemyKindsTest, ABomberMarksTheLandingPointForOnePeriodAndAHalf) {
    // An attack speed of 0.5 is a period of 2 seconds, on which the times below rest.
    IndividualAttack& bomber = Bomber(2003, 0.5f);
    bomber.Attack();
    engine::GameObject* circle = Circle(bomber);
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->transform().position(), kTargetAt);
    // The template is 1 unit across, so twice the range makes the circle's edge lie at the blast's
    // range.
    EXPECT_EQ(circle->transform().localScale(),
              engine::Vector3::one * bomber.attribute->BaseAttackRange * 2);
    // The 2 second period plus half a second, so the mark outlasts the bomb's flight.
    EXPECT_FLOAT_EQ(circle->GetComponent<ParticleTest>()->lifeTime, 2.5f);
    const auto* remove = circle->GetComponent<SkillEffectAutoRemove>();
    EXPECT_FLOAT_EQ(remove->ParticleDisableDelay, 0.2f);
    EXPECT_FLOAT_EQ(remove->ObjectDestroyDelay, 2.5f);
}

TEST_F(EnemyKindsTest, TheBombCoversTheStraightDistanceInOnePeriodAndCarriesTheBlast) {
    IndividualAttack& bomber = Bomber(2003, 0.5f);
    bomber.Attack();
    const auto* bomb = Find<BulletParabola>(bomber);
    ASSERT_NE(bomb, nullptr);
    const BulletData& data = bomb->bulletData;
    // 5 units in the period of 2 seconds is 2.5 units a second. The straight distance counts, not
    // the longer arc.
    EXPECT_FLOAT_EQ(data.speed, 5.0f / 2);
    EXPECT_EQ(data.bulletFarthestPosition, kTargetAt);
    EXPECT_EQ(data.bulletName, "Soldier2003/Bullet2003");
    // The bomb itself does no damage; that travels in the blast's effect data, checked below.
    EXPECT_EQ(data.bulletAttack, 0);
    EXPECT_FALSE(data.canFollow);
    EXPECT_EQ(data.bulletOrigin.get(), bomber.attribute.get());
    // The bullet holds its effect by a base type, so the cast gives null if another kind of effect
    // was attached.
    const auto* blast = dynamic_cast<const AoeCircle*>(data.bulletAttackEffect.get());
    ASSERT_NE(blast, nullptr);
    const AttackEffectData& effect = blast->attackEffectData;
    EXPECT_EQ(effect.effectName, "Blast");
    EXPECT_EQ(effect.attackEffectType, AttackEffectType::Position);
    EXPECT_EQ(effect.targetBattleArray, BattleArray::Blue);
    EXPECT_EQ(effect.origin.get(), bomber.attribute.get());
    EXPECT_FLOAT_EQ(effect.damage, bomber.attribute->CurrentAttack());
    EXPECT_FLOAT_EQ(effect.range, bomber.attribute->BaseAttackRange);
}

TEST_F(EnemyKindsTest, ABomberThatMayNotAttackThrowsNothing) {
    IndividualAttack& bomber = Bomber(2007, 0.5f);
    bomber.attribute->CanAttack = false;
    bomber.Attack();
    // Empty means no circle either: a mark without a bomb would warn of a blast that does not
    // come.
    EXPECT_TRUE(bomber.effectList.empty());
}

struct Turning {
    int32_t id;
    bool faces;
};

class BomberTurningTest : public EnemyKindsTest, public testing::WithParamInterface<Turning> {};

TEST_P(BomberTurningTest, OnlyTheBossAndTheMortarFaceTheLandingPoint) {
    IndividualAttack& bomber = Bomber(GetParam().id, 1);
    bomber.Attack();
    const engine::Vector3 facing = bomber.transform().forward();
    // The target direction is (0.6, 0, 0.8) for a bomber that turns; the others keep their
    // starting (0, 0, 1).
    const engine::Vector3 expected =
        GetParam().faces ? kTargetAt.normalized() : engine::Vector3::forward;
    EXPECT_EQ(facing, expected) << facing.x << ", " << facing.z;
    // Proves that an attack took place, so a bomber that did nothing cannot pass as one that does
    // not turn.
    EXPECT_NE(Find<BulletParabola>(bomber), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Bombers, BomberTurningTest,
                         testing::Values(Turning{2003, false}, Turning{2006, true},
                                         Turning{2007, true}));

TEST_F(EnemyKindsTest, KillingABomberCancelsItsCircleAndItsBombInFlight) {
    IndividualAttack& bomber = Bomber(2006, 0.5f);
    bomber.Attack();
    // Refs, because both objects are expected to be destroyed while the test still asks about
    // them.
    const engine::Ref<engine::GameObject> circle = Circle(bomber);
    const engine::Ref<BulletParabola> bomb = Find<BulletParabola>(bomber);
    ASSERT_TRUE(circle && bomb);
    // Ten frames are far less than the 2 second flight. The check after them shows that the bomb
    // was still alive, so its end below comes from the bomber's death and not from landing.
    Step(10);
    ASSERT_TRUE(bomb);
    bomber.attribute->DestorySelf();
    Step();
    EXPECT_FALSE(circle);
    EXPECT_FALSE(bomb);
    // The battle's bullet list may keep entries, but none may still point to a live bullet.
    for (const auto& entry : objects().battleBulletList) EXPECT_FALSE(entry);
}

struct ShieldCase {
    const char* name;
    bool straight;
    const char* layer;
    bool removed;
};

class ShieldTest : public EnemyKindsTest, public testing::WithParamInterface<ShieldCase> {};

TEST_P(ShieldTest, OnlyAStraightBulletOnTheDefaultLayerVanishes) {
    const ShieldCase shieldCase = GetParam();
    IndividualAttribute& shield = Unit(2002, BattleArray::Red, 0);
    engine::GameObject& shot = engine::GameObject::Create("Shot");
    shot.SetLayer(engine::LayerMask::NameToLayer(shieldCase.layer));
    auto& collider = shot.AddComponent<engine::SphereCollider>();
    if (shieldCase.straight) {
        shot.AddComponent<BulletLine>();
    } else {
        shot.AddComponent<BulletParabola>();
    }
    const float hp = shield.CurrentHp();
    // The cast is unchecked and relies on kind 2002 having Soldier2002 as its attack component.
    // The handler is called directly, so the shot's position does not matter.
    static_cast<Soldier2002&>(AttackOf(shield)).OnTriggerEnter(collider);
    // Destruction is completed by the step, so the shot can still be referred to here and the Ref
    // tells afterwards whether it went.
    const engine::Ref<engine::GameObject> shotRef = &shot;
    Step();
    EXPECT_EQ(static_cast<bool>(shotRef), !shieldCase.removed);
    // Holds in all three cases: this contact alone takes no health from the shield enemy, whether
    // the bullet vanishes or passes.
    EXPECT_EQ(shield.CurrentHp(), hp);
}

// The second and third cases each change one thing from the first, the bullet's path or its layer,
// so each condition is tested alone. The names become part of the test names and must be unique,
// with no spaces.
INSTANTIATE_TEST_SUITE_P(Shots, ShieldTest,
                         testing::Values(ShieldCase{"StraightOnDefault", true, "Default", true},
                                         ShieldCase{"ArcOnDefault", false, "Default", false},
                                         ShieldCase{"StraightOnSoldier", true, "Soldier", false}),
                         [](const auto& shot) { return std::string(shot.param.name); });

}  // namespace
