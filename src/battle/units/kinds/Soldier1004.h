// Soldier1004: the sniper: a homing bullet at the target's hit point, with the looping sniper
// glow held at the muzzle.
#pragma once

#include "battle/units/IndividualAttack.h"

class Soldier1004 final : public IndividualAttack {
    QV_TYPE(Soldier1004)

public:
    // The voice, the held glow and the bullet.
    void Attack() override;
    // The base bullet following the target, first aimed at its hit point at firing.
    BulletData CreateBullet() override;
};
