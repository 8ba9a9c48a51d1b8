// AttackEffectBase: what a weapon does beyond a single bullet's damage, run by a unit kind or by
// the projectile that carries it where it hits or lands. The base does nothing.
#pragma once

#include <utility>

#include "battle/effects/AttackEffectData.h"
#include "engine/math/Vector3.h"

class IndividualAttribute;

class AttackEffectBase {
public:
    explicit AttackEffectBase(AttackEffectData data) : attackEffectData(std::move(data)) {}
    virtual ~AttackEffectBase() = default;

    // The record the effect runs by.
    AttackEffectData attackEffectData;

    // Runs the effect on `target` (none for a landing point) at `targetPosition`.
    virtual void RunAttackEffect(IndividualAttribute* target,
                                 const engine::Vector3& targetPosition);
};
