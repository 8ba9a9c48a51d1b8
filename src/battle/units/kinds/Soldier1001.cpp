/*
 * Fires through the AssaultRifle helpers, handing them this attack, its current target and the
 * base class's bullet to adapt.
 */
#include "battle/units/kinds/Soldier1001.h"

#include "battle/units/IndividualAttribute.h"
#include "battle/units/kinds/AssaultRifle.h"

QV_REGISTER_TYPE(Soldier1001, IndividualAttack);

void Soldier1001::Attack() {
    AssaultRifle::Attack(*this, Target());
}

BulletData Soldier1001::CreateBullet() {
    return AssaultRifle::Bullet(IndividualAttack::CreateBullet(), *attribute, Target());
}
