// Soldier2006: the boss: lobs a bomb at the target's position, marked by a countdown circle the
// size of the blast; it turns to the landing point first.
#pragma once

#include "battle/units/IndividualAttack.h"
#include "engine/math/Vector3.h"

class Soldier2006 final : public IndividualAttack {
    QV_TYPE(Soldier2006)

public:
    // The countdown circle at the target's position, then the bomb there.
    void Attack() override;
    // The bomb to `end`, landing in about one attack period.
    BulletData CreateCostomBullet(const engine::Vector3& end);
};
