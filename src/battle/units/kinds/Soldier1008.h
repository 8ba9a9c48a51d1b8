// Soldier1008: one penetrating bullet at the target to the extended aim point; each unit it hits
// sends a lightning chain on to one more.
#pragma once

#include "battle/units/IndividualAttack.h"

class Soldier1008 final : public IndividualAttack {
    QV_TYPE(Soldier1008)

public:
    // The voice and the bullet.
    void Attack() override;
    // The base bullet at the target, penetrating, to the extended aim point, carrying the chain.
    BulletData CreateBullet() override;
};
