// AttackEffectBase: what a weapon does beyond a single bullet's damage, run by a unit kind or by
// the projectile that carries it where it hits or lands. The base does nothing; it gives its
// kinds the shared steps: gathering the units in reach, hurting them and showing the effects.
#pragma once

#include <utility>
#include <vector>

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

protected:
    // The centre of the reach test: `targetPosition` for a Position effect, else the zero
    // sentinel that measures between the origin and each unit.
    engine::Vector3 GatherCenter(const engine::Vector3& targetPosition) const;
    // The live units of the target side within range of `center` (zero: of the origin), in
    // registry order.
    std::vector<IndividualAttribute*> Gather(const engine::Vector3& center) const;
    // Damages each unit, then gives it the unit effect and the buffs.
    void HurtEach(const std::vector<IndividualAttribute*>& units) const;
    // Gives `unit` the unit effect and every buff of the record.
    void DecorateHit(IndividualAttribute& unit) const;
    // Gives `unit` every buff of the record.
    void GiveBuffs(IndividualAttribute& unit) const;
    // Shows the attack's effect: at `targetPosition` for a Position effect, else on the origin,
    // moved into the world when `isMoveToWorld`.
    void ShowEffect(const engine::Vector3& targetPosition, bool isMoveToWorld) const;
    // Creates the attack's effect at `position` in the world.
    void CreateEffectAt(const engine::Vector3& position) const;
};
