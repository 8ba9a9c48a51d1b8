// LightChain: a chain jump: from the unit hit to one other unit of the target side within range,
// drawn as a line.
#pragma once

#include "battle/effects/AttackEffectBase.h"

class LightChain : public AttackEffectBase {
public:
    using AttackEffectBase::AttackEffectBase;

    void RunAttackEffect(IndividualAttribute* target,
                         const engine::Vector3& targetPosition) override;
};
