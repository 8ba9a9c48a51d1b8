// Soldier1013: a volley of three penetrating bullets at the target: to the extended aim point and
// to its turns 15 degrees left and right; enlarged, 2 or 3 volleys 0.1 s apart.
#pragma once

#include <array>

#include "battle/units/IndividualAttack.h"

class Soldier1013 final : public IndividualAttack {
    QV_TYPE(Soldier1013)

public:
    // The turns of the extended aim point: left, middle, right.
    static constexpr std::array<float, 3> kVolleyAngles = {-15, 0, 15};
    // Bounds of an enlarged unit's volley count, the upper one excluded.
    static constexpr int kMinVolleys = 2;
    static constexpr int kMaxVolleysExcluded = 4;

    // The voice and the volleys, all to the end points taken now.
    void Attack() override;
    // The base bullet at the target, penetrating, to `end`.
    BulletData CreateCoustomBullet(const engine::Vector3& end);

private:
    void Volley(const std::array<engine::Vector3, 3>& ends);
};
