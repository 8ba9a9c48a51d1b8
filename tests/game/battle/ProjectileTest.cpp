// Projectiles: creation and registry, the straight and the arcing flight, the hit rule (own side,
// opposing side, penetration, layer-8 obstacles) and shots that could never arrive.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/effects/AoeCircle.h"
#include "battle/effects/BulletLine.h"
#include "battle/effects/BulletParabola.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/physics/SphereCollider.h"
#include "game/battle/ShotFixture.h"

namespace {

using battle_test::ShotFixture;
using engine::Vector3;

// The muzzle of a soldier at the origin facing +z.
constexpr Vector3 kMuzzle{0, 0.6f, 0.3f};

class ProjectileTest : public ShotFixture {
protected:
    // A line shot from `shooter` to `end` with damage 10.
    static BulletData LineTo(const Vector3& end) {
        // The speed keeps its default, which the tests below reckon as 15 units per second.
        BulletData data;
        data.bulletType = "BulletLine";
        data.bulletFarthestPosition = end;
        data.bulletAttack = 10;
        return data;
    }
    // Steps frames until `bullet` is gone, at most `frames`; the frames it took.
    int FlyOut(const engine::Ref<BulletBase>& bullet, int frames = 600,
               float frameSeconds = 1.0f / 60.0f) {
        // The reference turns false once the projectile is destroyed, which ends the loop. The
        // limit is needed for a projectile that never ends, and a result equal to `frames` can
        // mean that it is still there.
        int taken = 0;
        while (bullet && taken < frames) {
            Step(1, frameSeconds);
            ++taken;
        }
        return taken;
    }
    // A static collider on `layer` at `at`.
    static engine::GameObject& Block(int layer, const Vector3& at, bool isTrigger) {
        // Only the layer and the trigger flag vary, so a test can tell which of them stops a shot.
        engine::GameObject& block = engine::GameObject::Create("Block");
        block.SetLayer(layer);
        block.transform().SetPosition(at);
        auto& sphere = block.AddComponent<engine::SphereCollider>();
        sphere.radius = 0.5f;
        sphere.isTrigger = isTrigger;
        return block;
    }
};

TEST_F(ProjectileTest, CreateBulletPlacesRegistersAndFallsBackToThePlainProjectile) {
    IndividualAttribute& soldier = Soldier();
    BulletData missing = LineTo({0, 0.6f, 5});
    missing.bulletName = "Shot/NoSuchBullet";
    // A missing template gives null and leaves nothing in the registry, unlike an unknown
    // projectile type, which still yields a plain projectile.
    EXPECT_EQ(objects().CreateBullet(&soldier, missing), nullptr);
    EXPECT_TRUE(objects().battleBulletList.empty());

    BulletBase* line = Fire(soldier, LineTo({0, 0.6f, 5}));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(&line->GetType(), &BulletLine::StaticType());
    EXPECT_EQ(line->transform().parent(), objects().bulletRoot.get());
    // The first step runs in the creation frame: one frame's flight from the muzzle.
    EXPECT_NEAR(line->transform().position().z, kMuzzle.z + 15.0f / 60, 1e-4f);

    // The first name belongs to no type, the second to a real component that is not a projectile.
    // Both must end as a plain BulletBase, and the second must not be added to the object.
    for (const char* name : {"NoSuchBullet", "IndividualAttribute"}) {
        SCOPED_TRACE(name);
        BulletData data = LineTo({0, 0.6f, 5});
        data.bulletType = name;
        BulletBase* plain = Fire(soldier, data);
        ASSERT_NE(plain, nullptr);
        EXPECT_EQ(&plain->GetType(), &BulletBase::StaticType());
        EXPECT_FALSE(plain->gameObject().GetComponent<IndividualAttribute>());
    }
    ASSERT_EQ(objects().battleBulletList.size(), 3u);
    EXPECT_EQ(objects().battleBulletList[0].get(), line);

    // The line shot has 4.7 units to go at 0.25 a frame, about 19 frames, so 30 frames see it
    // finished. The plain projectiles do not move.
    Step(30);
    const engine::Ref<BulletBase> sitting = objects().battleBulletList.back();
    ASSERT_TRUE(sitting) << "a plain projectile sits where it was made";
    EXPECT_EQ(sitting->transform().position(), kMuzzle);
    // The entry leaves the list during this call, with no frame in between, so only the other
    // plain projectile is counted below.
    sitting->DestroySelf();
    EXPECT_EQ(objects().battleBulletList.size(), 1u) << "the line shot ended, the plain one left";
}

TEST_F(ProjectileTest, AShotThatCannotArriveEndsAtOnceWhereItWasAimed) {
    struct Case {
        const char* type;
        float speed;
        Vector3 end;
    };
    // The first three end points are at or almost at the muzzle, the third leaving no direction to
    // fly in. The last three have a speed that would never bring the shot closer.
    const Case cases[] = {
        {"BulletLine", 15, kMuzzle + Vector3{0, 0, 0.05f}},
        {"BulletParabola", 15, kMuzzle + Vector3{0, 0, 0.05f}},
        {"BulletParabola", 15, kMuzzle},
        {"BulletLine", 0, {0, 0.6f, 8}},
        {"BulletLine", -3, {0, 0.6f, 8}},
        {"BulletParabola", 0, {0, 0.6f, 8}},
    };
    IndividualAttribute& soldier = Soldier();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " speed " + std::to_string(c.speed));
        auto recorder = Recorder();
        BulletData data = LineTo(c.end);
        data.bulletType = c.type;
        data.speed = c.speed;
        data.bulletAttackEffect = recorder;
        BulletBase* bullet = Fire(soldier, data);
        ASSERT_NE(bullet, nullptr);
        // The object is marked for destruction but still exists until the frame ends, so the raw
        // pointer can be read here.
        EXPECT_TRUE(bullet->gameObject().isDestroying()) << "ended in the creation frame";
        EXPECT_TRUE(objects().battleBulletList.empty());
        ASSERT_EQ(recorder->runs.size(), 1u);
        EXPECT_EQ(recorder->runs[0].target, nullptr);
        // The effect runs at the point aimed at even where the shot never moved: at speed 0 that
        // is z 8, far from the muzzle.
        EXPECT_EQ(recorder->runs[0].position, c.end);
        // Lets the ended projectile disappear before the next case fires.
        Step();
    }
}

TEST_F(ProjectileTest, AStraightShotFliesAtItsSpeedToTheEndPointAndEndsThere) {
    IndividualAttribute& soldier = Soldier();
    auto recorder = Recorder();
    // The end point shares the muzzle's height and depth, so the flight runs purely along x.
    BulletData data = LineTo({3, 0.6f, 0.3f});
    data.bulletAttackEffect = recorder;
    const engine::Ref<BulletBase> bullet = Fire(soldier, data);
    EXPECT_NEAR(Vector3::Angle(bullet->transform().forward(), Vector3::right), 0, 1e-3f);
    // 3 units at 15 per second: 12 frames of 1/60 s, the creation frame included.
    EXPECT_EQ(FlyOut(bullet) + 1, 12);
    ASSERT_EQ(recorder->runs.size(), 1u);
    EXPECT_EQ(recorder->runs[0].target, nullptr);
    EXPECT_EQ(recorder->runs[0].position, Vector3(3, 0.6f, 0.3f));
    EXPECT_TRUE(objects().battleBulletList.empty());
}

TEST_F(ProjectileTest, AHomingShotWhoseTargetIsRemovedFliesOnToTheLastPointItAimedAt) {
    IndividualAttribute& soldier = Soldier();
    IndividualAttribute& target = Enemy({3, 0, 12});
    auto recorder = Recorder();
    // This end point is well away from the target, so the place where the effect runs tells
    // whether the shot kept the last aim or fell back to it.
    BulletData data = LineTo({0, 0.6f, 20});
    data.canFollow = true;
    data.bulletTarget = &target;
    data.bulletAttackEffect = recorder;
    const engine::Ref<BulletBase> bullet = Fire(soldier, data);
    Step(3);
    // Taken while the target still exists, since it cannot be asked for its hit point later.
    const Vector3 lastAim = target.GetHitPoint();
    EXPECT_EQ(bullet->currentLockPosition, lastAim);
    engine::Object::Destroy(&target.gameObject());
    // Destruction takes effect at the end of the frame: the next frame's flight sees it gone.
    Step(2);
    // Following is switched off in the projectile's own data, so the rest of the flight is that of
    // an ordinary shot to a fixed point.
    EXPECT_FALSE(bullet->bulletData.canFollow) << "never homes again";
    FlyOut(bullet);
    ASSERT_EQ(recorder->runs.size(), 1u);
    EXPECT_EQ(recorder->runs[0].target, nullptr);
    EXPECT_EQ(recorder->runs[0].position, lastAim);
}

TEST_F(ProjectileTest, AShotPassesItsOwnSideAndHurtsTheFirstOpposingUnit) {
    IndividualAttribute& soldier = Soldier();
    // Stands in the line of fire before both enemies, so the shot has to cross it first.
    Soldier({0, 0, 2.5f});
    IndividualAttribute& first = Enemy({0, 0, 5});
    // The two enemies are only 0.4 apart, less than the 1.0 of path over which one unit is
    // touched. The shot reaches the second almost at once, which tests that it really stops at the
    // first.
    IndividualAttribute& second = Enemy({0, 0, 5.4f});
    auto recorder = Recorder();
    BulletData data = LineTo({0, 0.6f, 9});
    data.hitEffectName = kMark;
    data.bulletAttackEffect = recorder;
    const engine::Ref<BulletBase> bullet = Fire(soldier, data);
    FlyOut(bullet);
    EXPECT_TRUE(attacks.empty()) << "the own soldier is not hurt";
    EXPECT_FLOAT_EQ(Lost(first), 10);
    EXPECT_FLOAT_EQ(Lost(second), 0) << "a stopped shot hurts one unit only";
    ASSERT_EQ(recorder->runs.size(), 1u);
    EXPECT_EQ(recorder->runs[0].target, &first);
    // The effect runs at the unit's hit point, not where the two colliders met.
    EXPECT_EQ(recorder->runs[0].position, first.GetHitPoint());
    const auto marks = Effects(kMark);
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0]->transform().position(), first.GetHitPoint());
}

TEST_F(ProjectileTest, APenetratingShotHurtsAndRunsItsEffectAtEveryOpposingUnitItPasses) {
    IndividualAttribute& soldier = Soldier();
    std::vector<IndividualAttribute*> enemies{&Enemy({0, 0, 3}), &Enemy({0, 0, 5}),
                                              &Enemy({0, 0, 7})};
    auto recorder = Recorder();
    BulletData data = LineTo({0, 0.6f, 9});
    data.canPenetrate = true;
    data.bulletAttackEffect = recorder;
    FlyOut(Fire(soldier, data));
    // A penetrating shot is not used up by its hits, so it still runs the effect at the end point,
    // this time without a target.
    ASSERT_EQ(recorder->runs.size(), 4u) << "three hits and the end point";
    for (size_t i = 0; i < enemies.size(); ++i) {
        // The runs come in the order the units are passed, nearest first, and each unit is hurt
        // once although the contact lasts several frames.
        EXPECT_EQ(recorder->runs[i].target, enemies[i]);
        EXPECT_FLOAT_EQ(Lost(*enemies[i]), 10);
    }
    EXPECT_EQ(recorder->runs[3].target, nullptr);
}

TEST_F(ProjectileTest, AGrenadeBurstsAtTheUnitItTouchesThenHurtsByZeroAndEnds) {
    IndividualAttribute& soldier = Soldier();
    IndividualAttribute& bomber = Enemy({0, 0, 6});
    BulletData data;
    data.bulletType = "BulletParabola";
    data.speed = 5;
    // Aimed at the ground below the soldier, so the grenade meets the soldier's collider on its
    // way down.
    data.bulletFarthestPosition = soldier.transform().position();
    AttackEffectData blast;
    // Blue is the soldiers' side; the thrower stands on the other one.
    blast.targetBattleArray = BattleArray::Blue;
    blast.damage = 7;
    blast.origin = &bomber;
    blast.attackEffectType = AttackEffectType::Position;
    blast.range = 2;
    blast.effectName = kMark;
    data.bulletAttackEffect = std::make_shared<AoeCircle>(blast);
    const engine::Ref<BulletBase> bullet = Fire(bomber, data);
    FlyOut(bullet);
    // Two attacks reach the squad from one grenade. The order matters to listeners: the attack
    // effect runs before the direct hit, which is still sent although its damage is 0.
    ASSERT_EQ(attacks.size(), 2u);
    EXPECT_EQ(attacks[0].first, &bomber);
    EXPECT_FLOAT_EQ(attacks[0].second, -7) << "the blast first";
    EXPECT_EQ(attacks[1].second, 0) << "then the grenade's own zero damage";
    EXPECT_EQ(Effects(kMark).size(), 1u);
}

TEST_F(ProjectileTest, ALayerEightColliderStopsTheShotAndOtherLayersDoNot) {
    IndividualAttribute& soldier = Soldier();
    // This trigger is nearer than the wall and must be flown through, or the effect would run at z
    // 2.
    Block(11, {0, 0.6f, 2}, true);
    const engine::GameObject& wall = Block(8, {0, 0.6f, 4}, false);
    auto recorder = Recorder();
    BulletData data = LineTo({0, 0.6f, 9});
    data.bulletAttackEffect = recorder;
    const engine::Ref<BulletBase> bullet = Fire(soldier, data);
    FlyOut(bullet);
    ASSERT_EQ(recorder->runs.size(), 1u);
    EXPECT_EQ(recorder->runs[0].target, nullptr);
    // The effect runs at the obstacle's position, neither at the contact point nor at the end
    // point at z 9.
    EXPECT_EQ(recorder->runs[0].position, wall.transform().position());
}

TEST_F(ProjectileTest, AnArcingShotClimbsAtMostFortyTwoDegreesAndLevelsOut) {
    BulletParabola& arc = engine::GameObject::Create("Arc").AddComponent<BulletParabola>();
    arc.distanceToTarget = 10;
    // With a full distance of 10 the pitch is 5 degrees for each unit left: 5 units give -25, and
    // 8.4 give exactly the limit of -42. Beyond that it stays there, even at 20, past the starting
    // distance. At 0 a small -0.1 remains. Negative values point the nose up.
    const std::pair<float, float> pitches[] = {{20, -42}, {10, -42}, {8.4f, -42},
                                               {5, -25},  {1, -5},   {0, -0.1f}};
    for (const auto& [distance, pitch] : pitches) {
        EXPECT_NEAR(arc.Pitch(distance), pitch, 1e-4f) << "at distance " << distance;
    }

    IndividualAttribute& soldier = Soldier();
    BulletData data = LineTo(kMuzzle + Vector3{0, 0, 10});
    data.bulletType = "BulletParabola";
    auto recorder = Recorder();
    data.bulletAttackEffect = recorder;
    const engine::Ref<BulletBase> bullet = Fire(soldier, data);
    // The forward vector has length 1, so its y is the sine of the climb angle.
    const float climb = std::asin(bullet->transform().forward().y) * engine::Mathf::Rad2Deg;
    EXPECT_NEAR(climb, 42, 1e-2f) << "the nose goes up";
    float highest = 0;
    // Ends only when the shot arrives. The height is read before each step, while the projectile
    // is sure to exist.
    while (bullet) {
        highest = std::max(highest, bullet->transform().position().y);
        Step();
    }
    EXPECT_GT(highest, kMuzzle.y + 1);
    ASSERT_EQ(recorder->runs.size(), 1u);
    EXPECT_EQ(recorder->runs[0].position, data.bulletFarthestPosition);
}

TEST_F(ProjectileTest, AFastShotDoesNotPassThroughAUnitBetweenPhysicsSteps) {
    // Speed 15 against a 0.3 capsule with a 0.2 sphere: contact spans 1.0 of the path, while a
    // frame moves the shot 0.25 at 60 fps and 0.5 at 30 fps.
    IndividualAttribute& soldier = Soldier();
    for (const float frameSeconds : {1.0f / 60, 1.0f / 30}) {
        // The enemy is shifted by 0.05 each time, from 4.0 to 4.2, so that its contact span falls
        // differently against the shot's positions. At 60 fps the five places cover one whole
        // frame's movement of 0.25.
        for (int phase = 0; phase < 5; ++phase) {
            const float z = 4 + 0.05f * static_cast<float>(phase);
            SCOPED_TRACE("frame " + std::to_string(frameSeconds) + " enemy at " +
                         std::to_string(z));
            IndividualAttribute& enemy = Enemy({0, 0, z});
            FlyOut(Fire(soldier, LineTo({0, 0.6f, 9})), 600, frameSeconds);
            EXPECT_FLOAT_EQ(Lost(enemy), 10);
            // The old enemy has to be gone before the next one is made, or it would stand in the
            // way and take the hit.
            engine::Object::Destroy(&enemy.gameObject());
            Step();
        }
    }
}

}  // namespace
