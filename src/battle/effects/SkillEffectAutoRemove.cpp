/*
 * Runs the removal as one task, started by Start and restarted by OnAutoRemove, whose handle is
 * kept in c. The timed path and the immediate path do the same work, one with waits and one
 * without. Deactivating the object leads through OnDisable to the immediate path, which is how
 * EnableEffect ends an effect.
 */
#include "battle/effects/SkillEffectAutoRemove.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/assets/FieldSet.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tasks/Waits.h"

QV_REGISTER_TYPE(SkillEffectAutoRemove, engine::Component);
QV_TEMPLATE_FIELDS(SkillEffectAutoRemove);

void SkillEffectAutoRemove::DescribeFields(engine::FieldSet<SkillEffectAutoRemove>& f) {
    f("removeType", &SkillEffectAutoRemove::removeType)(
        "ParticleDisableDelay", &SkillEffectAutoRemove::ParticleDisableDelay)(
        "ObjectDestroyDelay", &SkillEffectAutoRemove::ObjectDestroyDelay);
}

void SkillEffectAutoRemove::Start() {
    if (removeType == RemoveType::Object) meshRenderer = GetComponent<engine::MeshRenderer>();
    OnAutoRemove();
}

void SkillEffectAutoRemove::OnAutoRemove() {
    // The old task is stopped first, so two removals never count down side by side.
    ClearRemoveTask();
    c = StartTask(RemoveSelf());
}

engine::Task SkillEffectAutoRemove::RemoveSelf() {
    if (removeType == RemoveType::Particle) {
        co_await engine::WaitSeconds{ParticleDisableDelay};
        StopEmssion();
        // The delays add up: 2 and 3 destroy the object after 5 seconds.
        co_await engine::WaitSeconds{ObjectDestroyDelay};
    } else if (removeType == RemoveType::Object) {
        for (int step = 0; step < kFadeSteps; ++step) {
            SetFadeStep(step);
            co_await engine::WaitSeconds{kFadeStepSeconds};
        }
    } else {
        // An unknown kind leaves the object in place.
        co_return;
    }
    engine::Object::Destroy(&gameObject());
}

void SkillEffectAutoRemove::SetFadeStep(int step) {
    engine::MeshRenderer* renderer = meshRenderer.get();
    // A renderer taken at the start only: an effect ended before it started fades nothing.
    if (!renderer) return;
    // The colour is read from the material each time and only its alpha replaced, so steps do not
    // compound.
    const engine::Material& material = *renderer->sharedMaterial();
    engine::Color color =
        material.HasProperty("_Color") ? material.GetColor("_Color") : engine::Color::white;
    // Dividing by 19 makes step 0 fully opaque and step 19 fully transparent.
    color.a = 1.0f - static_cast<float>(step) / static_cast<float>(kFadeSteps - 1);
    engine::MaterialPropertyBlock block;
    // The current block is fetched first so that its other properties survive the write.
    renderer->GetPropertyBlock(block);
    block.SetColor("_Color", color);
    renderer->SetPropertyBlock(block);
}

void SkillEffectAutoRemove::StopEmssion() {
    for (engine::ParticleSystem* particles :
         gameObject().GetComponentsInChildren<engine::ParticleSystem>(true)) {
        particles->SetEmissionEnabled(false);
    }
}

void SkillEffectAutoRemove::DestroyImmediately() {
    if (removeType == RemoveType::Object) {
        // Without waits, only the last step's alpha of 0 remains.
        for (int step = 0; step < kFadeSteps; ++step) SetFadeStep(step);
    } else if (removeType == RemoveType::Particle) {
        StopEmssion();
    } else {
        return;
    }
    engine::Object::Destroy(&gameObject());
}

void SkillEffectAutoRemove::ClearRemoveTask() {
    if (c) StopTask(c);
    c = {};
}

void SkillEffectAutoRemove::EnableEffect() {
    StopAllTasks();
    gameObject().SetActive(false);
}

void SkillEffectAutoRemove::OnDisable() {
    ClearRemoveTask();
    DestroyImmediately();
}
