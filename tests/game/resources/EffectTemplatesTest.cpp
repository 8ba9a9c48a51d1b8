// The battle effect templates in assets/resources/Effects: the death bursts show at once and
// remove themselves once their particles have played out, the shield and the enlarge aura stay,
// and every effect draws where it stands. Set QV_ART_SHOTS to a folder to keep the frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "battle/effects/SkillEffectAutoRemove.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "support/EngineTest.h"
#include "support/OffscreenDisplayTest.h"

namespace {

using engine::GameObject;
using engine::ParticleSystem;

// Checks the effect templates by their settings, by their life over simulated time and by the
// pixels they change. The burst table repeats the delays the templates must carry, and the tests
// add the two delays to get the moment of removal, 1.7 seconds for the enemy burst and 2.5 for the
// boss burst. The drawing test takes one frame of a fixed scene without effects and measures each
// effect against it, so the scene must not move and each effect must be gone before the next is
// made.
struct BurstCase {
    const char* name;
    // Seconds from the start until emission stops; the particles already out live on.
    float stopAfter;
    // Seconds counted from the stop, not from creation, so the whole life is the sum of both.
    float destroyAfter;
};
const BurstCase kBursts[] = {{"EnemyDeathEffect", 0.2f, 1.5f}, {"BossDeathEffect", 0.5f, 2.0f}};
const char* const kPersistent[] = {"TeamShield", "ChangeBig"};

GameObject* Create(const std::string& name) {
    return engine::Resources::Instantiate("Effects/" + name);
}

// Passing true takes in emitters on inactive children as well.
std::vector<ParticleSystem*> Emitters(GameObject& effect) {
    return effect.GetComponentsInChildren<ParticleSystem>(true);
}

int LiveParticles(GameObject& effect) {
    int count = 0;
    for (const ParticleSystem* system : Emitters(effect)) count += system->particleCount();
    return count;
}

class EffectTemplatesTest : public testing_support::EngineTest {};

TEST_F(EffectTemplatesTest, DeathBurstsShowAtOnceAndRemoveThemselvesAfterTheirDelays) {
    for (const BurstCase& burst : kBursts) {
        SCOPED_TRACE(burst.name);
        GameObject* effect = Create(burst.name);
        ASSERT_NE(effect, nullptr);
        auto* remover = effect->GetComponent<SkillEffectAutoRemove>();
        ASSERT_NE(remover, nullptr);
        EXPECT_EQ(remover->removeType, SkillEffectAutoRemove::RemoveType::Particle);
        EXPECT_FLOAT_EQ(remover->ParticleDisableDelay, burst.stopAfter);
        EXPECT_FLOAT_EQ(remover->ObjectDestroyDelay, burst.destroyAfter);
        // A raw pointer would dangle once the burst removes itself. The handle turns false
        // instead, so it can be tested afterwards.
        const engine::Ref<GameObject> handle(effect);
        Step();
        EXPECT_GT(LiveParticles(*effect), 0) << "the burst shows in its first frame";
        // Stops 0.1 seconds short of the removal, at about 1.6 seconds for the enemy burst. The
        // 0.2 seconds after that carry the time past 1.7, so the removal is pinned from both
        // sides.
        StepSeconds(burst.stopAfter + burst.destroyAfter - 0.1f);
        ASSERT_TRUE(handle);
        StepSeconds(0.2f);
        EXPECT_FALSE(handle) << "removed after its delays";
    }
    EXPECT_EQ(CountLog(engine::LogLevel::Error), 0);
}

// Works from the settings alone and runs no frames. A particle still alive at the removal would
// vanish in mid-flight, which this rules out for every emitter.
TEST_F(EffectTemplatesTest, EveryParticleOfADeathBurstDiesOutBeforeTheBurstIsRemoved) {
    for (const BurstCase& burst : kBursts) {
        SCOPED_TRACE(burst.name);
        GameObject* effect = Create(burst.name);
        ASSERT_NE(effect, nullptr);
        for (const ParticleSystem* system : Emitters(*effect)) {
            SCOPED_TRACE(system->gameObject().name());
            // A looping system would go on emitting after its duration, and the duration could not
            // bound the last emission.
            EXPECT_FALSE(system->loop());
            // The last particle can appear when the system ends or when the remover stops it,
            // whichever is first. With a duration of 1, a stop at 0.2 and a lifetime of 1.2 it
            // dies at 1.4, before the enemy burst goes at 1.7.
            const float lastEmission = std::min(system->duration(), burst.stopAfter);
            EXPECT_LE(lastEmission + system->startLifetime(), burst.stopAfter + burst.destroyAfter);
        }
    }
}

TEST_F(EffectTemplatesTest, ShieldAndEnlargeAuraStayUntilRemoved) {
    for (const char* name : kPersistent) {
        SCOPED_TRACE(name);
        GameObject* effect = Create(name);
        ASSERT_NE(effect, nullptr);
        // Searches the children too, inactive ones included, since a remover anywhere in the tree
        // could end the effect.
        EXPECT_EQ(effect->GetComponentInChildren<SkillEffectAutoRemove>(true), nullptr);
        const engine::Ref<GameObject> handle(effect);
        // Far longer than either burst lives, so particles seen after it come from an emitter that
        // keeps going.
        StepSeconds(30.0f);
        ASSERT_TRUE(handle);
        EXPECT_GT(LiveParticles(*effect), 0) << "still sparkling";
        EXPECT_FALSE(effect->GetComponentsInChildren<engine::MeshRenderer>(true).empty());
    }
    EXPECT_EQ(CountLog(engine::LogLevel::Error), 0);
}

constexpr int kShotSize = 256;

// Each effect on a patch of ground beside three unit-sized capsules, seen from above and in
// front as in battle.
class EffectDrawingTest : public testing_support::OffscreenDisplayTest<kShotSize> {
protected:
    void SetUp() override {
        OffscreenDisplayTest::SetUp();
        // A skip in the base SetUp only returns from that function, so this one has to stop by
        // itself before it builds a scene without a display.
        if (IsSkipped()) return;
        engine::Screen::SetResolution(kShotSize, kShotSize, false);
        GameObject& camera = GameObject::Create("Camera");
        // From a height of 4.5 and a pitch of 38 degrees the line of sight meets the ground near z
        // = 0.26, close to the origin.
        camera.transform().SetPosition({0, 4.5f, -5.5f});
        camera.transform().SetEulerAngles({38, 0, 0});
        auto& view = camera.AddComponent<engine::Camera>();
        // A plain background is the same in every frame and adds nothing to the pixel differences.
        view.clearFlags = engine::CameraClearFlags::SolidColor;
        view.backgroundColor = engine::Color(0.30f, 0.36f, 0.30f, 1);
        view.fieldOfView = 45;
        camera.SetTag("MainCamera");
        GameObject& ground = GameObject::Create("Ground");
        auto& renderer = ground.AddComponent<engine::MeshRenderer>();
        renderer.primitive = engine::PrimitiveType::Plane;
        renderer.SetSharedMaterial(std::make_shared<engine::Material>(
            engine::ShaderKind::Lit, engine::Color(0.36f, 0.45f, 0.33f, 1)));
        const auto unit = std::make_shared<engine::Material>(engine::ShaderKind::Lit,
                                                             engine::Color(0.2f, 0.4f, 0.8f, 1));
        for (const engine::Vector3& at :
             {engine::Vector3(-0.6f, 0.5f, -0.4f), engine::Vector3(0.6f, 0.5f, -0.4f),
              engine::Vector3(0.0f, 0.5f, -1.2f)}) {
            GameObject& capsule = GameObject::Create("Unit");
            capsule.transform().SetPosition(at);
            capsule.transform().SetLocalScale({0.5f, 0.5f, 0.5f});
            auto& body = capsule.AddComponent<engine::MeshRenderer>();
            body.primitive = engine::PrimitiveType::Capsule;
            body.SetSharedMaterial(unit);
        }
    }

    // Pixels that differ clearly from the frame without the effect.
    static int Changed(const std::vector<uint8_t>& before, const std::vector<uint8_t>& after) {
        int changed = 0;
        // The length of the first frame drives the loop, so the second must be at least as long.
        for (size_t i = 0; i + 3 < before.size(); i += 4) {
            int difference = 0;
            // Adds the differences of red, green and blue and leaves alpha out. A change of 8 in
            // each gives 24 and does not count; 9 in each gives 27 and does. The bytes widen to
            // int first, so a darker pixel does not wrap around.
            for (size_t c = 0; c < 3; ++c) difference += std::abs(before[i + c] - after[i + c]);
            if (difference > 24) ++changed;
        }
        return changed;
    }

    static void KeepShot(const std::string& name) {
        const char* folder = std::getenv("QV_ART_SHOTS");
        if (folder) engine::Display::Screenshot(std::filesystem::path(folder) / (name + ".png"));
    }
};

TEST_F(EffectDrawingTest, EveryEffectDrawsWhereItStands) {
    struct Shot {
        const char* name;
        float seconds;  // how long after creation the frame is taken
    };
    // Each burst is taken once before its emission stops and once after, but before it removes
    // itself: 0.1 and 0.8 seconds against 0.2 and 1.7 for the enemy. The effect is therefore still
    // there to be destroyed by hand below.
    const Shot shots[] = {{"EnemyDeathEffect", 0.1f}, {"EnemyDeathEffect", 0.8f},
                          {"BossDeathEffect", 0.3f},  {"BossDeathEffect", 1.5f},
                          {"TeamShield", 2.0f},       {"ChangeBig", 2.0f}};
    Step();
    const std::vector<uint8_t> empty = Frame();
    for (const Shot& shot : shots) {
        // Keeps the two shots of one burst apart, as in EnemyDeathEffect_100ms and
        // EnemyDeathEffect_800ms.
        const std::string label = shot.name + std::string("_") +
                                  std::to_string(static_cast<int>(shot.seconds * 1000)) + "ms";
        SCOPED_TRACE(label);
        GameObject* effect = Create(shot.name);
        ASSERT_NE(effect, nullptr);
        StepSeconds(shot.seconds);
        // One percent of the picture is 655 pixels after integer division, so at least 656 must
        // differ.
        EXPECT_GT(Changed(empty, Frame()), kShotSize * kShotSize / 100);
        KeepShot(label);
        engine::Object::Destroy(effect);
        // Lets the destroyed effect leave the scene before the next one is measured against the
        // same empty frame.
        Step();
    }
}

}  // namespace
