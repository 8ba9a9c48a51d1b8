/*
 * Runs particle systems frame by frame and checks how many particles live, where they are and
 * whether the system still plays. Make builds a system that, at Step's default 60 frames a second,
 * emits one particle every 6 frames. The expected counts follow from that: particles appear at
 * frames 6, 12, 18 and so on, and drop out once their age reaches their lifetime.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class ParticleSystemTest : public testing_support::EngineTest {
protected:
    // A system emitting 10 particles a second that live `lifetime` seconds.
    ParticleSystem& Make(float lifetime) {
        ParticleSystem& system = GameObject::Create("Effect").AddComponent<ParticleSystem>();
        system.SetEmissionRate(10.0f);
        system.SetStartLifetime(lifetime);
        return system;
    }
};

TEST_F(ParticleSystemTest, EmitsAtItsRate) {
    ParticleSystem& system = Make(5.0f);
    EXPECT_TRUE(system.isPlaying());
    Step(60);
    EXPECT_EQ(system.particleCount(), 10);
    // Sixty frames of 0.02 s are 1.2 s, so 12 more particles join the first 10: the rate follows
    // time, not the frame count.
    Step(60, 0.02f);
    EXPECT_EQ(system.particleCount(), 22);
}

TEST_F(ParticleSystemTest, ParticlesExpireAfterTheirLifetime) {
    ParticleSystem& system = Make(0.5f);
    // The particle from frame 90 is exactly 0.5 s old at frame 120 and already gone, which leaves
    // those from frames 96, 102, 108, 114 and 120.
    Step(120);
    // Those emitted in the last half second.
    EXPECT_EQ(system.particleCount(), 5);
    for (const ParticleSystem::Particle& p : system.particles()) EXPECT_LT(p.age, 0.5f);
}

TEST_F(ParticleSystemTest, ANewStartLifetimeHoldsForParticlesEmittedAfterIt) {
    ParticleSystem& system = Make(5.0f);
    Step(30);
    ASSERT_EQ(system.particleCount(), 5);
    system.SetStartLifetime(0.2f);
    Step(30);
    std::vector<float> lifetimes;
    for (const ParticleSystem::Particle& p : system.particles()) lifetimes.push_back(p.lifetime);
    // The first five keep their 5 s; of the next five only those of the last 0.2 s live.
    EXPECT_EQ(std::count(lifetimes.begin(), lifetimes.end(), 5.0f), 5);
    // At frame 60 the particles from frames 54 and 60 remain; the one from frame 48 has just
    // reached 0.2 s.
    EXPECT_EQ(std::count(lifetimes.begin(), lifetimes.end(), 0.2f), 2);
}

TEST_F(ParticleSystemTest, EverySystemOfAHierarchyIsFoundToSwitchItsEmissionOff) {
    GameObject& effect = GameObject::Create("Effect");
    effect.AddComponent<ParticleSystem>();
    GameObject& spark = GameObject::Create("Spark");
    spark.transform().SetParent(&effect.transform(), false);
    spark.AddComponent<ParticleSystem>();
    GameObject& smoke = GameObject::Create("Smoke");
    smoke.transform().SetParent(&spark.transform(), false);
    smoke.AddComponent<ParticleSystem>();
    smoke.SetActive(false);
    EXPECT_EQ(effect.GetComponentsInChildren<ParticleSystem>().size(), 2u);
    // Passing true includes the inactive Smoke, which the default search above leaves out; its
    // switched-off emission must survive the later activation.
    const std::vector<ParticleSystem*> all = effect.GetComponentsInChildren<ParticleSystem>(true);
    ASSERT_EQ(all.size(), 3u);
    for (ParticleSystem* system : all) system->SetEmissionEnabled(false);
    smoke.SetActive(true);
    Step(60);
    for (ParticleSystem* system : all) {
        EXPECT_TRUE(system->isPlaying());
        EXPECT_EQ(system->particleCount(), 0) << system->gameObject().name();
    }
}

TEST_F(ParticleSystemTest, StoppingOrSwitchingEmissionOffLetsTheParticlesPlayOut) {
    for (const bool stop : {true, false}) {
        SCOPED_TRACE(stop);
        ParticleSystem& system = Make(1.0f);
        Step(30);
        ASSERT_EQ(system.particleCount(), 5);
        if (stop) {
            system.Stop();
        } else {
            system.SetEmissionEnabled(false);
        }
        EXPECT_FALSE(system.isEmitting());
        // Stop ends playing, while switching emission off leaves the system playing with nothing
        // to emit.
        EXPECT_EQ(system.isPlaying(), !stop);
        // The first of them, emitted at frame 6, has lived its second by frame 69.
        Step(39);
        EXPECT_EQ(system.particleCount(), 4);
        EXPECT_TRUE(system.IsAlive());
        // By frame 99 the last particle, from frame 30, is 1.15 s old. An empty system still
        // counts as alive while it plays.
        Step(30);
        EXPECT_EQ(system.particleCount(), 0);
        EXPECT_EQ(system.IsAlive(), !stop);
        Object::Destroy(&system.gameObject());
        Step(1);
    }
}

TEST_F(ParticleSystemTest, ASystemThatDoesNotLoopEmitsForItsDurationOnly) {
    ParticleSystem& system = Make(5.0f);
    system.SetLoop(false);
    system.SetDuration(1.0f);
    Step(180);
    // Three seconds pass but emission ends after the first; the 5 s lifetime keeps all 10
    // particles live although the system no longer plays.
    EXPECT_EQ(system.particleCount(), 10);
    EXPECT_FALSE(system.isPlaying());
    // Play starts a new duration and keeps the old particles, so half a second adds 5 to the 10.
    system.Play();
    Step(30);
    EXPECT_EQ(system.particleCount(), 15);
}

TEST_F(ParticleSystemTest, MaxParticlesCapsTheLiveCount) {
    ParticleSystem& system = Make(5.0f);
    system.SetMaxParticles(3);
    Step(120);
    EXPECT_EQ(system.particleCount(), 3);
}

TEST_F(ParticleSystemTest, ParticlesLeaveAlongTheObjectsForwardInWorldSpace) {
    ParticleSystem& system = Make(5.0f);
    system.SetConeAngle(0.0f);
    system.SetStartSpeed(2.0f);
    system.SetStartColor(Color::red);
    system.SetStartSize(0.5f);
    Transform& t = system.transform();
    t.SetPosition({1, 0, 0});
    t.SetEulerAngles({0, 90, 0});
    Step(6);
    ASSERT_EQ(system.particleCount(), 1);
    // Moving the object later does not move the particle.
    t.SetPosition({50, 0, 0});
    Step(30);
    const ParticleSystem::Particle& p = system.particles().front();
    // Emitted at x = 1, the particle gains 1 in 0.5 s at speed 2; had it followed the object it
    // would be near 51.
    EXPECT_NEAR(p.position.x, 2.0f, 1e-3f);
    EXPECT_NEAR(p.position.z, 0.0f, 1e-3f);
    EXPECT_EQ(p.color, Color::red);
    EXPECT_EQ(p.size, 0.5f);
}

TEST_F(ParticleSystemTest, DeactivatingClearsAndReactivatingPlaysAfresh) {
    ParticleSystem& system = Make(5.0f);
    Step(60);
    system.gameObject().SetActive(false);
    EXPECT_EQ(system.particleCount(), 0);
    EXPECT_FALSE(system.isPlaying());
    Step(60);
    system.gameObject().SetActive(true);
    EXPECT_TRUE(system.isPlaying());
    Step(30);
    // Five, not fifteen: the second spent inactive emits nothing.
    EXPECT_EQ(system.particleCount(), 5);

    ParticleSystem& idle = GameObject::Create("Idle").AddComponent<ParticleSystem>();
    EXPECT_TRUE(idle.isPlaying());
    idle.Stop();
    // With this off, reactivation leaves the stopped system stopped, unlike the first system
    // above.
    idle.SetPlayOnAwake(false);
    idle.gameObject().SetActive(false);
    idle.gameObject().SetActive(true);
    EXPECT_FALSE(idle.isPlaying());
}

}  // namespace
}  // namespace engine
