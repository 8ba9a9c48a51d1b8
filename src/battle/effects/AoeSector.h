// AoeSector: a cone in front of the attacker: hurts every unit of the target side within range and
// half the cone's angle.
#pragma once

#include "battle/effects/AttackEffectBase.h"

class AoeSector : public AttackEffectBase {
public:
    using AttackEffectBase::AttackEffectBase;

    void RunAttackEffect(IndividualAttribute* target,
                         const engine::Vector3& targetPosition) override;
};
