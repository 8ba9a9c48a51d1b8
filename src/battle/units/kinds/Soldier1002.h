// Soldier1002: three straight bullets at the target, fanned 15 degrees to either
// side of the aim point, each knocking the unit it hits back.
#pragma once

#include <array>

#include "battle/units/IndividualAttack.h"

class Soldier1002 final : public IndividualAttack {
    QV_TYPE(Soldier1002)

public:
    // The fan's turns of the aim point, in firing order.
    static constexpr std::array<float, 3> kFanAngles = {15, 0, -15};
    // Seconds of the knock-back push and its strength.
    static constexpr float kHitBackInterval = 0.2f;
    static constexpr float kHitBackParam = 0.1f;

    // The voice and the fan of three bullets.
    void Attack() override;
    // The base bullet at the target to `end`, carrying the knock-back.
    BulletData CreateCoustomBullet(const engine::Vector3& end);
};
