// Soldier2002: the shield enemy. It never fires; a straight bullet on the "Default" layer that
// touches it vanishes without damage or effect, while arcing projectiles pass.
#pragma once

#include "battle/units/IndividualAttack.h"

class Soldier2002 final : public IndividualAttack {
    QV_TYPE(Soldier2002)

public:
    // The shield rule for a collider entering the unit's triggers.
    void OnTriggerEnter(engine::Collider& other) override;
};
