// Soldier1201: the extra soldier of the record reward: fires the assault rifle, one straight
// bullet to the aim point.
#pragma once

#include "battle/units/IndividualAttack.h"

class Soldier1201 final : public IndividualAttack {
    QV_TYPE(Soldier1201)

public:
    // The rifle's voice, flash and bullet.
    void Attack() override;
    // The base bullet to the aim point, with no target and the rifle's hit effect.
    BulletData CreateBullet() override;
};
