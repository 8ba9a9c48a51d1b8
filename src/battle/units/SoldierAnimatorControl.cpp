/*
 * Passes animation events on as battle events and runs the model's effects as tasks. Start gathers
 * the renderers and the starting block that the effects use. The flash and the fade share one task
 * handle, and each stops the running effect before it starts.
 */
#include "battle/units/SoldierAnimatorControl.h"

#include "core/services/EventCenter.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Waits.h"

QV_REGISTER_TYPE(SoldierAnimatorControl, engine::Component);
QV_ANIMATION_EVENT(SoldierAnimatorControl, AttackFinish);
QV_ANIMATION_EVENT(SoldierAnimatorControl, SpellFinish);
QV_ANIMATION_EVENT(SoldierAnimatorControl, SpawnOver);
QV_ANIMATION_EVENT(SoldierAnimatorControl, AttackOver);
QV_ANIMATION_EVENT(SoldierAnimatorControl, SpellOver);
QV_ANIMATION_EVENT(SoldierAnimatorControl, DieOver);
QV_ANIMATION_EVENT(SoldierAnimatorControl, OnHit);

void SoldierAnimatorControl::Start() {
    meshRenderers = ModelEffects::Collect(gameObject());
    originalProperty = ModelEffects::FirstBlock(meshRenderers);
}

void SoldierAnimatorControl::AttackFinish() {
    Relay(GameEventType::SOLDIER_ATTACK_ANIMATOR_FINISH);
}

void SoldierAnimatorControl::SpellFinish() {
    Relay(GameEventType::SOLDIER_SKILL_ANIMATOR_FINISH);
}

void SoldierAnimatorControl::SpawnOver() {
    Relay(GameEventType::SOLDIER_SPWAN_ANIMATOR_OVER);
}

void SoldierAnimatorControl::AttackOver() {
    Relay(GameEventType::SOLDIER_ATTACK_ANIMATOR_OVER);
}

void SoldierAnimatorControl::SpellOver() {
    Relay(GameEventType::SOLDIER_SKILL_ANIMATOR_OVER);
}

void SoldierAnimatorControl::DieOver() {
    ClearCoroutine();
    c = StartTask(Die());
}

void SoldierAnimatorControl::OnHit() {
    ClearCoroutine();
    // The block saved in Start is restored, not one read now: a second hit during a flash would
    // otherwise read the flash colours as the original.
    c = StartTask(ModelEffects::HitFlash(meshRenderers, originalProperty));
}

void SoldierAnimatorControl::ClearCoroutine() {
    StopTask(c);
    c = {};
}

void SoldierAnimatorControl::Relay(GameEventType eventType) {
    engine::Transform* parent = transform().parent();
    // The root stays null when the model has no parent or grandparent; the event is still
    // broadcast.
    engine::Transform* root = parent ? parent->parent() : nullptr;
    EventCenter::Broadcast(eventType, {}, root);
}

engine::Task SoldierAnimatorControl::Die() {
    engine::MaterialPropertyBlock block = ModelEffects::FirstBlock(meshRenderers);
    constexpr float kLast = kDieFadeFrames - 1;
    for (int i = 0; i < kDieFadeFrames; ++i) {
        // With 60 frames kLast is 59: frame 0 gives 1, frame 30 about 0.49, frame 59 exactly 0.
        // The wait after each step puts the closing event one frame after alpha 0.
        block.SetFloat("_Alpha", (kLast - static_cast<float>(i)) / kLast);
        ModelEffects::Apply(meshRenderers, block);
        co_await engine::NextFrame{};
    }
    Relay(GameEventType::SOLDIER_DIE_ANIMATOR_OVER);
}
