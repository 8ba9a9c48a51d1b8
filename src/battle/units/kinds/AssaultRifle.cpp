/*
 * Fires one rifle shot: once KindFire::Ready passes, the voice, muzzle flash and bullet follow in
 * that order. Bullet changes only the aim point and hit effect of the record it receives, so the
 * other fields stay as the caller set them.
 */
#include "battle/units/kinds/AssaultRifle.h"

#include "battle/units/IndividualAttack.h"
#include "battle/units/IndividualAttribute.h"
#include "battle/units/kinds/KindAim.h"
#include "battle/units/kinds/KindFire.h"

void AssaultRifle::Attack(IndividualAttack& attack, const IndividualAttribute* target) {
    IndividualAttribute& unit = *attack.attribute;
    if (!KindFire::Ready(unit, target)) return;
    KindFire::Voice(unit);
    KindFire::MuzzleEffect(unit, "AssaultFire");
    KindFire::Shoot(unit, attack.CreateBullet());
}

BulletData AssaultRifle::Bullet(BulletData bullet, const IndividualAttribute& unit,
                                const IndividualAttribute* target) {
    bullet.bulletFarthestPosition = KindAim::AimPoint(unit, target);
    bullet.hitEffectName = "AssaultBulletOnhit";
    return bullet;
}
