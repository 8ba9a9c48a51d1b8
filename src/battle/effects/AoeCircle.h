// AoeCircle: a blast circle: hurts every unit of the target side within range of the anchor
// (removes them outright in Double mode), then shows the effect.
#pragma once

#include "battle/effects/AttackEffectBase.h"

class AoeCircle : public AttackEffectBase {
public:
    using AttackEffectBase::AttackEffectBase;

    void RunAttackEffect(IndividualAttribute* target,
                         const engine::Vector3& targetPosition) override;
};
