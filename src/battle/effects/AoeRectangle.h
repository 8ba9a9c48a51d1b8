// AoeRectangle: a strip in front of the attacker: hurts every unit of the target side within its
// length and half width.
#pragma once

#include "battle/effects/AttackEffectBase.h"

class AoeRectangle : public AttackEffectBase {
public:
    using AttackEffectBase::AttackEffectBase;

    void RunAttackEffect(IndividualAttribute* target,
                         const engine::Vector3& targetPosition) override;
};
