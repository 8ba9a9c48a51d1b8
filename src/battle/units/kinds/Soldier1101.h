// Soldier1101: the airman: one slower straight bullet, with no target, to the target's position.
#pragma once

#include "battle/units/IndividualAttack.h"

class Soldier1101 final : public IndividualAttack {
    QV_TYPE(Soldier1101)

public:
    // Speed of the airman's bullet.
    static constexpr float kBulletSpeed = 10;

    // The voice and the bullet.
    void Attack() override;
    // The base bullet to the target's position at speed kBulletSpeed.
    BulletData CreateBullet() override;
};
