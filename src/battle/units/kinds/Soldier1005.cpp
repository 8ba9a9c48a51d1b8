/*
 * Fires one penetrating bullet per attack, ending at the attack distance times BaseAttackRange
 * from the muzzle. CreateBullet fetches the target itself and aims straight ahead without one; the
 * readiness check is left to Attack.
 */
#include "battle/units/kinds/Soldier1005.h"

#include "battle/units/IndividualAttribute.h"
#include "battle/units/kinds/KindAim.h"
#include "battle/units/kinds/KindFire.h"

QV_REGISTER_TYPE(Soldier1005, IndividualAttack);

void Soldier1005::Attack() {
    if (!KindFire::Ready(*attribute, Target())) return;
    KindFire::Voice(*attribute);
    KindFire::Shoot(*attribute, CreateBullet());
}

BulletData Soldier1005::CreateBullet() {
    IndividualAttribute* target = Target();
    return KindFire::PiercingAtTarget(IndividualAttack::CreateBullet(), target,
                                      KindAim::ExtendedAimPoint(*attribute, target));
}
