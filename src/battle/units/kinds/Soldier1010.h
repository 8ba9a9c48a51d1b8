// Soldier1010: raises a lingering zone at the target's position that hurts the enemies that
// enter it.
#pragma once

#include "battle/units/IndividualAttack.h"

class Soldier1010 final : public IndividualAttack {
    QV_TYPE(Soldier1010)

public:
    // The voice and the zone.
    void Attack() override;
};
