/*
 * Shows an enemy model's hit and death colours when the matching animation events arrive. Both
 * handlers stop the effect held in c before they start the next, so a new effect replaces the old
 * one. Start has to run first, because it collects the renderers that both effects write to.
 */
#include "battle/units/EnemyAnimatorControl.h"

#include "engine/anim/AnimationEvents.h"
#include "engine/assets/FieldSet.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Waits.h"

QV_REGISTER_TYPE(EnemyAnimatorControl, engine::Component);
QV_TEMPLATE_FIELDS(EnemyAnimatorControl);
QV_ANIMATION_EVENT(EnemyAnimatorControl, OnHit);
QV_ANIMATION_EVENT(EnemyAnimatorControl, OnDie);

void EnemyAnimatorControl::DescribeFields(engine::FieldSet<EnemyAnimatorControl>& f) {
    f("DieColor", &EnemyAnimatorControl::DieColor);
}

void EnemyAnimatorControl::Start() {
    originalProperty = {};
    meshRenderers = ModelEffects::Collect(gameObject());
    propertyBlock = {};
}

void EnemyAnimatorControl::OnHit() {
    ClearCoroutine();
    c = StartTask(ModelEffects::HitFlash(meshRenderers, originalProperty));
}

void EnemyAnimatorControl::OnDie() {
    ClearCoroutine();
    c = StartTask(Die());
}

void EnemyAnimatorControl::ClearCoroutine() {
    StopTask(c);
    c = {};
}

engine::Task EnemyAnimatorControl::Die() {
    propertyBlock = ModelEffects::FirstBlock(meshRenderers);
    propertyBlock.SetColor("_Color", DieColor);
    // Nothing puts the old block back afterwards, so the colour stays on the dead model.
    ModelEffects::Apply(meshRenderers, propertyBlock);
    co_await engine::NextFrame{};
}
