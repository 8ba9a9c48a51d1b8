/*
 * Hands the zone's removal to an added SkillEffectAutoRemove and turns trigger entries of
 * enemy-layer units into HP losses.
 */
#include "battle/effects/KeepAoe.h"

#include "battle/effects/SkillEffectAutoRemove.h"
#include "battle/units/IndividualAttribute.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/Collider.h"

QV_REGISTER_TYPE(KeepAoe, engine::Component);

void KeepAoe::InitAoe(float keepTime, float damageValue) {
    auto& remove = gameObject().AddComponent<SkillEffectAutoRemove>();
    remove.ParticleDisableDelay = keepTime;
    remove.ObjectDestroyDelay = keepTime;
    damage = damageValue;
}

void KeepAoe::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& touched = other.gameObject();
    if (touched.layer() != engine::LayerMask::NameToLayer(kEnemyLayer)) return;
    // The change names no attacker, and it is signed: 5 damage is passed as -5.
    if (auto* unit = touched.GetComponent<IndividualAttribute>())
        unit->CatchHPChange(nullptr, -damage, false);
}
