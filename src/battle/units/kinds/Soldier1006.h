// Soldier1006: the machine gunner: one straight bullet per attack, the aim point swept one degree
// further each attack between -16 and +16 degrees, with the looping gun flash held at the muzzle.
#pragma once

#include "battle/units/IndividualAttack.h"

class Soldier1006 final : public IndividualAttack {
    QV_TYPE(Soldier1006)

public:
    // The sweep turns back once the angle passes this bound either way.
    static constexpr int kSweepBound = 15;

    // The sweep angle in whole degrees.
    int _angleIndex = 0;
    // The sweep step: +1 or -1.
    int _angleDir = 1;

    // The voice, the held flash, one sweep step and the bullet.
    void Attack() override;
    // The base bullet to the aim point turned by the sweep angle, with no target.
    BulletData CreateBullet() override;
};
