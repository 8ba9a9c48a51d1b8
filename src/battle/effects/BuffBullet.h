// BuffBullet: gives the unit hit the record's effect and buffs; without a target shows the effect
// at the point.
#pragma once

#include "battle/effects/AttackEffectBase.h"

class BuffBullet : public AttackEffectBase {
public:
    using AttackEffectBase::AttackEffectBase;

    void RunAttackEffect(IndividualAttribute* target,
                         const engine::Vector3& targetPosition) override;
};
