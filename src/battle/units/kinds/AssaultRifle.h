// AssaultRifle: the rifle of the hero and of the kinds that fight like him: the muzzle flash and
// one straight bullet, with no target, to the aim point.
#pragma once

#include "battle/effects/BulletData.h"

class IndividualAttack;
class IndividualAttribute;

class AssaultRifle {
public:
    // One attack of `attack`'s unit at `target`: the voice, the flash, the bullet of
    // attack.CreateBullet().
    static void Attack(IndividualAttack& attack, const IndividualAttribute* target);
    // `bullet` (the kind's base record) sent to the aim point at `target`, with the hit effect.
    static BulletData Bullet(BulletData bullet, const IndividualAttribute& unit,
                             const IndividualAttribute* target);
};
