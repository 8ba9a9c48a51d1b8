#include "battle/units/kinds/Soldier1004.h"

#include "battle/units/IndividualAttribute.h"
#include "battle/units/kinds/KindFire.h"

QV_REGISTER_TYPE(Soldier1004, IndividualAttack);

void Soldier1004::Attack() {
    if (!KindFire::Ready(*attribute, Target())) return;
    KindFire::Voice(*attribute);
    KindFire::HoldMuzzleEffect(*this, "Sniper");
    KindFire::Shoot(*attribute, CreateBullet());
}

BulletData Soldier1004::CreateBullet() {
    IndividualAttribute* target = Target();
    // The hit point at firing is where the bullet ends if the target goes before its first
    // re-aim.
    BulletData bullet = KindFire::AtTarget(IndividualAttack::CreateBullet(), target,
                                           target ? target->GetHitPoint() : engine::Vector3::zero);
    bullet.canFollow = true;
    return bullet;
}
