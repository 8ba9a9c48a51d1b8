// Soldier2003: the grenade enemy: lobs a bomb at the target's position, marked by a countdown
// circle the size of the blast; it throws without turning.
#pragma once

#include "battle/units/IndividualAttack.h"
#include "engine/math/Vector3.h"

class Soldier2003 final : public IndividualAttack {
    QV_TYPE(Soldier2003)

public:
    // The countdown circle at the target's position, then the bomb there.
    void Attack() override;
    // The bomb to `end`, landing in about one attack period.
    BulletData CreateCostomBullet(const engine::Vector3& end);
};
