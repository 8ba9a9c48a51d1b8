// Effect lifetime: particle effects stop emitting and go after their delays, mesh effects fade in
// 20 steps over 1 s, a deactivated effect goes in the same frame and a restart counts anew.
#include "battle/effects/SkillEffectAutoRemove.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/anim/ParticleSystem.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"
#include "game/battle/BattleFixture.h"

namespace {

using battle_test::BattleFixture;

class SkillEffectAutoRemoveTest : public BattleFixture {
protected:
    engine::GameObject& Effect(const char* name) {
        engine::GameObject* effect = engine::Resources::Instantiate(std::string("Effects/") + name);
        if (!effect) throw std::runtime_error("no effect template");
        return *effect;
    }
    static float Alpha(const engine::GameObject& effect) {
        engine::MaterialPropertyBlock block;
        effect.GetComponent<engine::MeshRenderer>()->GetPropertyBlock(block);
        return block.GetColor("_Color").a;
    }
};

// The checks fall at 0.15, 0.25, 2.65 and 2.75 s, so emission must stop between the first two and
// the object must go between the last two.
TEST_F(SkillEffectAutoRemoveTest, AParticleEffectEmitsForItsDelayAndGoesAfterBoth) {
    // A Ref turns false once its object is destroyed, which a raw pointer would not show; the
    // tests rely on this to ask whether the effect is gone.
    engine::Ref<engine::GameObject> effect = &Effect("Burst");
    auto* particles = effect->GetComponent<engine::ParticleSystem>();
    StepSeconds(0.15f);
    EXPECT_TRUE(particles->emissionEnabled());
    StepSeconds(0.1f);
    EXPECT_FALSE(particles->emissionEnabled());
    StepSeconds(2.4f);
    EXPECT_TRUE(effect);
    StepSeconds(0.1f);
    EXPECT_FALSE(effect);
}

// The set keeps one entry per distinct alpha, so a step that lasts several frames counts once.
// Twenty entries from 0 to 1 are expected.
TEST_F(SkillEffectAutoRemoveTest, AMeshEffectFadesInTwentyStepsOverOneSecond) {
    const float start = engine::Time::time();
    engine::Ref<engine::GameObject> effect = &Effect("Fade");
    std::set<float> alphas;
    // The 2 s limit ends the loop even if the effect never goes.
    while (effect && engine::Time::time() - start < 2) {
        Step();
        // Asked again after the step, since the effect may have been destroyed during it.
        if (effect) alphas.insert(Alpha(*effect));
    }
    EXPECT_FALSE(effect);
    EXPECT_NEAR(engine::Time::time() - start, 1.0f, 0.05f);
    EXPECT_EQ(alphas.size(), 20u);
    EXPECT_FLOAT_EQ(*alphas.begin(), 0);
    EXPECT_FLOAT_EQ(*alphas.rbegin(), 1);
}

// Deactivation and EnableEffect both mark the object at once, while the Ref turns false only after
// the next step.
TEST_F(SkillEffectAutoRemoveTest, DeactivationDestroysTheEffectInTheSameFrame) {
    engine::Ref<engine::GameObject> effect = &Effect("Burst");
    Step();
    effect->SetActive(false);
    EXPECT_TRUE(effect->isDestroying());
    Step();
    EXPECT_FALSE(effect);
    engine::Ref<engine::GameObject> enabled = &Effect("Fade");
    Step();
    enabled->GetComponent<SkillEffectAutoRemove>()->EnableEffect();
    EXPECT_TRUE(enabled->isDestroying());
}

TEST_F(SkillEffectAutoRemoveTest, OnAutoRemoveRestartsTheDelays) {
    engine::Ref<engine::GameObject> effect = &Effect("Burst");
    StepSeconds(1);
    // The restart comes at 1 s. The effect must still live 2.6 s later, at 3.6 s in total, where
    // an effect that was not restarted would have gone by 2.75 s.
    effect->GetComponent<SkillEffectAutoRemove>()->OnAutoRemove();
    StepSeconds(2.6f);
    EXPECT_TRUE(effect);
    StepSeconds(0.15f);
    EXPECT_FALSE(effect);
}

TEST_F(SkillEffectAutoRemoveTest, APausedBattleKeepsItsEffects) {
    engine::Ref<engine::GameObject> effect = &Effect("Burst");
    Step();
    engine::Time::setTimeScale(0);
    StepSeconds(5);
    // Read while time stands still; the global time scale is then put back to 1 so that later
    // tests run at normal speed.
    const bool kept = static_cast<bool>(effect);
    engine::Time::setTimeScale(1);
    EXPECT_TRUE(kept);
}

TEST_F(SkillEffectAutoRemoveTest, ClearRemoveTaskKeepsTheEffect) {
    engine::Ref<engine::GameObject> effect = &Effect("Burst");
    Step();
    effect->GetComponent<SkillEffectAutoRemove>()->ClearRemoveTask();
    // Beyond the 2.75 s by which an untouched Burst effect is gone.
    StepSeconds(3);
    EXPECT_TRUE(effect);
}

}  // namespace
