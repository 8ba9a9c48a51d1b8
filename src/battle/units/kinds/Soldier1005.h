// Soldier1005: one penetrating bullet at the target to the extended aim point.
#pragma once

#include "battle/units/IndividualAttack.h"

class Soldier1005 final : public IndividualAttack {
    QV_TYPE(Soldier1005)

public:
    // The voice and the bullet.
    void Attack() override;
    // The base bullet at the target, penetrating, to the extended aim point.
    BulletData CreateBullet() override;
};
