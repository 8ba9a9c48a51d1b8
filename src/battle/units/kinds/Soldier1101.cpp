/*
 * Fires one bullet per attack, which CreateBullet adapts from the base class's bullet by changing
 * its speed and end point.
 */
#include "battle/units/kinds/Soldier1101.h"

#include "battle/units/IndividualAttribute.h"
#include "battle/units/kinds/KindFire.h"
#include "engine/core/Transform.h"

QV_REGISTER_TYPE(Soldier1101, IndividualAttack);

void Soldier1101::Attack() {
    if (!KindFire::Ready(*attribute, Target())) return;
    KindFire::Voice(*attribute);
    KindFire::Shoot(*attribute, CreateBullet());
}

BulletData Soldier1101::CreateBullet() {
    BulletData bullet = IndividualAttack::CreateBullet();
    bullet.speed = kBulletSpeed;
    // Without a target the end position stays as the base class set it.
    if (const IndividualAttribute* target = Target()) {
        bullet.bulletFarthestPosition = target->transform().position();
    }
    return bullet;
}
