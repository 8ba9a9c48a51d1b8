// Soldier1003: the grenadier: lobs a grenade at the target's position that hurts only through
// the blast where it lands; enlarged, it throws 3 or 4 grenades 0.1 s apart.
#pragma once

#include "battle/units/IndividualAttack.h"

class Soldier1003 final : public IndividualAttack {
    QV_TYPE(Soldier1003)

public:
    // Speed of the grenade.
    static constexpr float kGrenadeSpeed = 5;
    // Bounds of an enlarged unit's throw count, the upper one excluded.
    static constexpr int kMinThrows = 3;
    static constexpr int kMaxThrowsExcluded = 5;

    // One grenade, or the enlarged unit's throws; each throw needs a target.
    void Attack() override;
    // The arcing grenade to the target's position, carrying the blast.
    BulletData CreateBullet() override;
};
