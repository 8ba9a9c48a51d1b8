// The projectile and effect templates the combat code makes: each loads and plays without a
// problem; projectiles are triggers with a kinematic body on the default layer that meet a
// unit's body; one-shot effects remove themselves within a second while held muzzle effects
// stay; the summoner's zone meets enemies within its radius only; the countdown circle carries
// its lifetime and removal parts and is 1 unit across; the beams have their two-point lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "battle/effects/ParticleTest.h"
#include "battle/effects/SkillEffectAutoRemove.h"
#include "engine/anim/LineRenderer.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/data/player/PlayerTest.h"

namespace {

using engine::GameObject;
using engine::Vector3;

constexpr int kDefaultLayer = 0;

// Each id stands twice in its template path, so 1013 needs Soldier/Soldier1013/Bullet1013, and an
// id without a template makes Make throw. The ids have gaps: 1007, for one, is not covered here.
const std::vector<int> kBulletIds = {1000, 1001, 1002, 1003, 1004, 1005, 1006,
                                     1008, 1013, 1101, 1201, 2003, 2006, 2007};
// These names go behind "Effects/". They are written out again in
// EveryTemplateLoadsAndPlaysWithoutProblems, so a new one-shot effect belongs in both lists.
const std::vector<std::string> kOneShots = {"AssaultFire", "AssaultBulletOnhit", "Blast",
                                            "ShockWave"};
// Effects that last until someone else ends them. They are also repeated by name in the loading
// test.
const std::vector<std::string> kHeld = {"Sniper", "MachineGun", "FireGun", "FrostGun"};

// For 2003 this gives "Soldier/Soldier2003/Bullet2003".
std::string BulletPath(int id) {
    return "Soldier/Soldier" + std::to_string(id) + "/Bullet" + std::to_string(id);
}

// Counts the colliders that enter its object's trigger.
class EnterCounter : public engine::Component {
    QV_TYPE(EnterCounter)

public:
    // Only ever rises: there is no exit handler, and a collider that leaves and comes back counts
    // again.
    int entered = 0;
    // Whatever collider enters is counted, so a test must place only the objects it means to count
    // within reach.
    void OnTriggerEnter(engine::Collider&) override { ++entered; }
};
QV_REGISTER_TYPE(EnterCounter, engine::Component);

class CombatTemplatesTest : public player_test::PlayerTest {
protected:
    // Throws instead of returning null, so callers can use the reference unchecked and a missing
    // template fails its test with the path in the message.
    GameObject& Make(const std::string& path) {
        GameObject* object = engine::Resources::Instantiate(path);
        if (!object) throw std::runtime_error("no template " + path);
        return *object;
    }

    // Looks at the object itself, not at its children. Each component pointer is tested before its
    // fields are read, so a missing collider or body gives false instead of a crash. Gravity must
    // be off as well as the body being kinematic.
    static bool IsKinematicTrigger(const GameObject& object) {
        const auto* sphere = object.GetComponent<engine::SphereCollider>();
        const auto* body = object.GetComponent<engine::Rigidbody>();
        return sphere && sphere->isTrigger && body && body->isKinematic && !body->useGravity;
    }

    static bool Draws(const GameObject& object) {
        return !object.GetComponentsInChildren<engine::MeshRenderer>().empty();
    }

    // An enemy unit standing at `position`.
    GameObject& Enemy(const Vector3& position) {
        // Comes straight from the template, without the battle's own unit creation. The position
        // is set before the caller steps, so physics first meets the body where the test wants it.
        GameObject& enemy = Make("Soldier/Soldier2001/Soldier2001");
        enemy.transform().SetPosition(position);
        return enemy;
    }
};

TEST_F(CombatTemplatesTest, EveryTemplateLoadsAndPlaysWithoutProblems) {
    std::vector<std::string> paths;
    // 14 bullets and the 13 effects below make 27 templates.
    for (const int id : kBulletIds) paths.push_back(BulletPath(id));
    for (const char* name : {"AssaultFire", "AssaultBulletOnhit", "Blast", "ShockWave", "Sniper",
                             "MachineGun", "FireGun", "FrostGun", "SkeletonSummon", "BombCountdown",
                             "LaserEyes", "Absorb", "LightChain"}) {
        paths.push_back(std::string("Effects/") + name);
    }
    for (const std::string& path : paths) {
        // Cleared for each path, so a message logged for one template is not blamed on the next.
        ClearLog();
        Make(path);
        // Some problems show only once the components run, so a few frames pass before the log is
        // read.
        Step(3);
        EXPECT_EQ(CountLog(engine::LogLevel::Error) + CountLog(engine::LogLevel::Warning), 0)
            << path << (log().empty() ? "" : ": " + log().front().message);
    }
}

TEST_F(CombatTemplatesTest, ProjectilesAreVisibleKinematicTriggersOnTheDefaultLayer) {
    for (const int id : kBulletIds) {
        // No step runs in this test: it checks the template as loaded, before physics or scripts
        // can change it.
        const GameObject& bullet = Make(BulletPath(id));
        EXPECT_EQ(bullet.layer(), kDefaultLayer) << id;
        EXPECT_TRUE(IsKinematicTrigger(bullet)) << id;
        const float radius = bullet.GetComponent<engine::SphereCollider>()->radius;
        // The bounds keep a bullet large enough to meet a body and small enough not to reach units
        // beside its path.
        EXPECT_GE(radius, 0.15f) << id;
        EXPECT_LE(radius, 0.3f) << id;
        EXPECT_TRUE(Draws(bullet)) << id;
    }
}

TEST_F(CombatTemplatesTest, AProjectileMeetsTheBodyOfAUnitItTouches) {
    GameObject& bullet = Make(BulletPath(1000));
    // Raised by 0.5 to be level with the unit's body instead of its feet, as units stand at height
    // 0.
    bullet.transform().SetPosition({0.0f, 0.5f, 0.0f});
    // Added before the first step, because the contact exists from the start and its enter call
    // comes only once.
    auto& counter = bullet.AddComponent<EnterCounter>();
    Enemy({0.0f, 0.0f, 0.2f});
    Enemy({3.0f, 0.0f, 0.0f});
    Step(3);
    // The enemy 0.2 away counts and the one 3 units away does not. A count of 2 would mean the
    // trigger reaches too far, 0 that the two bodies do not meet at all.
    EXPECT_EQ(counter.entered, 1);
}

TEST_F(CombatTemplatesTest, OneShotEffectsRemoveThemselvesWithinASecond) {
    for (const std::string& name : kOneShots) {
        // A Ref turns false once its object is destroyed, where a plain reference would dangle.
        // That is how the removal is seen below.
        engine::Ref<GameObject> effect = &Make("Effects/" + name);
        const auto* remove = effect->GetComponent<SkillEffectAutoRemove>();
        ASSERT_NE(remove, nullptr) << name;
        EXPECT_EQ(remove->removeType, SkillEffectAutoRemove::RemoveType::Particle) << name;
        // The two delays follow each other, so their sum is the effect's life. It is read before
        // time runs, because the component disappears together with the effect.
        const float lasts = remove->ParticleDisableDelay + remove->ObjectDestroyDelay;
        EXPECT_GE(lasts, 0.2f) << name;
        // Slightly over one second, so an effect that lasts exactly one second still has a few
        // frames in which to go.
        StepSeconds(1.05f);
        EXPECT_FALSE(effect) << name;
    }
}

TEST_F(CombatTemplatesTest, HeldMuzzleEffectsKeepPlaying) {
    for (const std::string& name : kHeld) {
        engine::Ref<GameObject> effect = &Make("Effects/" + name);
        EXPECT_EQ(effect->GetComponentInChildren<SkillEffectAutoRemove>(true), nullptr) << name;
        // About three times what a one-shot effect may last, so an effect that merely ends late is
        // caught too.
        StepSeconds(3.0f);
        ASSERT_TRUE(effect) << name;
        const auto systems = effect->GetComponentsInChildren<engine::ParticleSystem>();
        // One system that still emits is enough; others in the same effect may be short bursts
        // that have ended.
        EXPECT_TRUE(std::any_of(systems.begin(), systems.end(),
                                [](const engine::ParticleSystem* p) { return p->isEmitting(); }))
            << name;
    }
}

TEST_F(CombatTemplatesTest, TheSummonedZoneMeetsEnemiesWithinItsRadiusOnly) {
    GameObject& zone = Make("Effects/SkeletonSummon");
    EXPECT_TRUE(IsKinematicTrigger(zone));
    EXPECT_EQ(zone.GetComponent<SkillEffectAutoRemove>(), nullptr);
    // The distances below follow the template's own radius. With 1.5, the enemies stand 1.0 and
    // 3.0 from the centre.
    const float radius = zone.GetComponent<engine::SphereCollider>()->radius;
    EXPECT_GE(radius, 1.5f);
    EXPECT_LE(radius, 2.0f);
    auto& counter = zone.AddComponent<EnterCounter>();
    Enemy({radius - 0.5f, 0.0f, 0.0f});
    // The 1.5 beyond the edge leaves room for the enemy's own body, which would otherwise touch
    // the zone although its centre is outside.
    Enemy({0.0f, 0.0f, radius + 1.5f});
    Step(3);
    EXPECT_EQ(counter.entered, 1);
}

TEST_F(CombatTemplatesTest, TheCountdownCircleIsOneUnitAcrossWithItsLifetimeAndRemoval) {
    GameObject& circle = Make("Effects/BombCountdown");
    EXPECT_NE(circle.GetComponent<ParticleTest>(), nullptr);
    const auto* remove = circle.GetComponent<SkillEffectAutoRemove>();
    ASSERT_NE(remove, nullptr);
    EXPECT_EQ(remove->removeType, SkillEffectAutoRemove::RemoveType::Particle);
    EXPECT_FALSE(circle.GetComponentsInChildren<engine::ParticleSystem>().empty());
    // The farthest drawn point from the centre, on the ground plane, at scale 1.
    float farthest = 0.0f;
    // TransformPoint takes in the offset, turn and scale of child objects, so the result is the
    // size as drawn and not the size of the bare mesh. Height is left out by using x and z alone.
    for (const engine::MeshRenderer* renderer :
         circle.GetComponentsInChildren<engine::MeshRenderer>()) {
        for (const engine::MeshVertex& v : renderer->drawnMesh().vertices) {
            const Vector3 p = renderer->transform().TransformPoint(v.position);
            farthest = std::max(farthest, std::hypot(p.x, p.z));
        }
    }
    // A radius of 0.5 is a width of 1, which lets the bombers scale the circle by twice their
    // attack range: for a range of 2 the scale is 4 and the drawn radius is 2, the same as the
    // range.
    EXPECT_NEAR(farthest, 0.5f, 0.01f);
}

TEST_F(CombatTemplatesTest, BeamsHaveTwoPointWorldLinesWhereTheCodeSetsThem) {
    // World space matters because the end points are world positions; a line in local space would
    // be shifted and turned by its object's transform.
    const auto twoPointWorldLine = [](const GameObject& object) {
        const auto* line = object.GetComponent<engine::LineRenderer>();
        return line && line->positionCount() == 2 && line->useWorldSpace();
    };
    const GameObject& laser = Make("Effects/LaserEyes");
    // Stops the test here if a beam is missing, since GetChild is used on both below. The eyes'
    // lines sit on the first two children, while the other two effects have theirs on the root.
    ASSERT_GE(laser.transform().childCount(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(twoPointWorldLine(laser.transform().GetChild(i)->gameObject())) << i;
    }
    EXPECT_TRUE(twoPointWorldLine(Make("Effects/Absorb")));
    EXPECT_TRUE(twoPointWorldLine(Make("Effects/LightChain")));
}

}  // namespace
