// AoeCircle: a blast circle: hurts every unit of the target side within range of the anchor
// (removes them outright in Double mode), then shows the effect.
#pragma once

#include <cstdint>

#include "battle/effects/AttackEffectBase.h"

class AoeCircle : public AttackEffectBase {
public:
    // The grenade's blast, which carries the grenadier's voice.
    static constexpr const char* kGrenadeEffect = "Blast";
    static constexpr int32_t kGrenadierId = 1003;

    using AttackEffectBase::AttackEffectBase;

    void RunAttackEffect(IndividualAttribute* target,
                         const engine::Vector3& targetPosition) override;
};
