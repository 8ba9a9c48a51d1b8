/*
 * Delegates firing and bullet building to AssaultRifle, which gets the base class's bullet to
 * adapt for the current target.
 */
#include "battle/units/kinds/Soldier1000.h"

#include "battle/units/IndividualAttribute.h"
#include "battle/units/kinds/AssaultRifle.h"

QV_REGISTER_TYPE(Soldier1000, IndividualAttack);

void Soldier1000::Attack() {
    AssaultRifle::Attack(*this, Target());
}

BulletData Soldier1000::CreateBullet() {
    return AssaultRifle::Bullet(IndividualAttack::CreateBullet(), *attribute, Target());
}
