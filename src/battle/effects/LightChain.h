// LightChain: a chain jump: from the unit hit to one other unit of the target side within range,
// drawn as a line.
#pragma once

#include "battle/effects/AttackEffectBase.h"

class LightChain : public AttackEffectBase {
public:
    // The line drawn for the jump and how long it shows.
    static constexpr const char* kLineEffect = "LightChain";
    static constexpr float kLineSeconds = 0.5f;
    // Pick-ups are never jumped to.
    static constexpr const char* kPickUpType = "ItemBase";

    using AttackEffectBase::AttackEffectBase;

    void RunAttackEffect(IndividualAttribute* target,
                         const engine::Vector3& targetPosition) override;
};
