// Soldier1014: a frost cone in front of the unit at each attack that halves the speed of the
// enemies it hits for a second, with the looping frost held at the muzzle.
#pragma once

#include "battle/units/IndividualAttack.h"

class Soldier1014 final : public IndividualAttack {
    QV_TYPE(Soldier1014)

public:
    // The slow: a change of the current move speed by this share, for this many seconds.
    static constexpr float kSlowParam = -0.5f;
    static constexpr float kSlowDuration = 1;

    // The voice, the held frost and the cone.
    void Attack() override;
};
