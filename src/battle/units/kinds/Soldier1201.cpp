/*
 * Leaves the firing to AssaultRifle: Attack hands over this unit and its target, and CreateBullet
 * passes the base bullet through it.
 */
#include "battle/units/kinds/Soldier1201.h"

#include "battle/units/IndividualAttribute.h"
#include "battle/units/kinds/AssaultRifle.h"

QV_REGISTER_TYPE(Soldier1201, IndividualAttack);

void Soldier1201::Attack() {
    AssaultRifle::Attack(*this, Target());
}

BulletData Soldier1201::CreateBullet() {
    return AssaultRifle::Bullet(IndividualAttack::CreateBullet(), *attribute, Target());
}
