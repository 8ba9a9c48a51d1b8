// Soldier1007: the flamethrower: a flame cone in front of the unit half a second after each
// attack, doing double damage in the first chapter, with the looping flame held at the muzzle
// (twice the size while the unit is enlarged).
#pragma once

#include "battle/effects/AttackEffectData.h"
#include "battle/units/IndividualAttack.h"

class Soldier1007 final : public IndividualAttack {
    QV_TYPE(Soldier1007)

public:
    // Seconds from the attack to the cone.
    static constexpr float kConeDelay = 0.5f;
    // Scale of the held flame on an enlarged unit.
    static constexpr float kEnlargedFlameScale = 2;

    // The voice, the held flame and the delayed cone, its damage read now.
    void Attack() override;

private:
    static engine::Task DelayedCone(AttackEffectData cone);
};
