// Soldier1001: the rifleman who leads the squad alone in the doubled mode: fires the assault rifle,
// one straight bullet to the aim point.
#pragma once

#include "battle/units/IndividualAttack.h"

class Soldier1001 final : public IndividualAttack {
    QV_TYPE(Soldier1001)

public:
    // The rifle's voice, flash and bullet.
    void Attack() override;
    // The base bullet to the aim point, with no target and the rifle's hit effect.
    BulletData CreateBullet() override;
};
