// AoeCircleKeep: a lingering zone: creates the zone effect at the target position and makes it hurt
// what enters it.
#pragma once

#include "battle/effects/AttackEffectBase.h"

class AoeCircleKeep : public AttackEffectBase {
public:
    // Seconds the zone emits, and again until it is removed.
    static constexpr float kKeepTime = 1.5f;

    using AttackEffectBase::AttackEffectBase;

    void RunAttackEffect(IndividualAttribute* target,
                         const engine::Vector3& targetPosition) override;
};
