/*
 * Splits on the target alone: a unit gets the record's effect and buffs, and an empty effect name
 * still leaves the buffs.
 */
#include "battle/effects/BuffBullet.h"

#include "battle/units/IndividualAttribute.h"

void BuffBullet::RunAttackEffect(IndividualAttribute* target,
                                 const engine::Vector3& targetPosition) {
    if (target) {
        if (!attackEffectData.effectName.empty())
            target->AddEffect(attackEffectData.effectName, false);
        GiveBuffs(*target);
    } else {
        CreateEffectAt(targetPosition);
    }
}
