// SoldierAnimatorControl: the relay on a unit model's MeshRoot (and on the boss's mortar). The
// model's animation events call it by name; it broadcasts them to every listener as battle events
// carrying the transform two levels up (the unit's root), and plays the model's hit flash and
// death fade on its mesh renderers, one model effect at a time.
#pragma once

#include <vector>

#include "battle/units/ModelEffects.h"
#include "core/services/GameEventType.h"
#include "engine/core/Component.h"
#include "engine/render/MaterialPropertyBlock.h"

class SoldierAnimatorControl : public engine::Component {
    QV_TYPE(SoldierAnimatorControl)

public:
    // Frames of the death fade; the next frame announces its end.
    static constexpr int kDieFadeFrames = 60;

    // The running model effect.
    engine::TaskHandle c;
    // The block the model started with, put back after a flash.
    engine::MaterialPropertyBlock originalProperty;
    // The mesh renderers under this object.
    ModelEffects::Renderers meshRenderers;

    // Broadcasts SOLDIER_ATTACK_ANIMATOR_FINISH.
    void AttackFinish();
    // Broadcasts SOLDIER_SKILL_ANIMATOR_FINISH.
    void SpellFinish();
    // Broadcasts SOLDIER_SPWAN_ANIMATOR_OVER.
    void SpawnOver();
    // Broadcasts SOLDIER_ATTACK_ANIMATOR_OVER.
    void AttackOver();
    // Broadcasts SOLDIER_SKILL_ANIMATOR_OVER.
    void SpellOver();
    // Runs the death fade in place of the running model effect.
    void DieOver();
    // Runs the hit flash in place of the running model effect.
    void OnHit();
    // Stops the running model effect.
    void ClearCoroutine();

    // Collects the renderers and the model's starting block.
    void Start() override;

private:
    void Relay(GameEventType eventType);
    // "_Alpha" from 1 to 0 over kDieFadeFrames frames, then SOLDIER_DIE_ANIMATOR_OVER.
    engine::Task Die();
};
