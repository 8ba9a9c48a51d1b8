/*
 * Fires one bullet per attack while stepping a sweep angle that persists between attacks. Attack
 * has to move the angle before it calls CreateBullet, which just reads it, so the first bullet is
 * turned by 1 degree.
 */
#include "battle/units/kinds/Soldier1006.h"

#include "battle/units/IndividualAttribute.h"
#include "battle/units/kinds/KindAim.h"
#include "battle/units/kinds/KindFire.h"

QV_REGISTER_TYPE(Soldier1006, IndividualAttack);

void Soldier1006::Attack() {
    if (!KindFire::Ready(*attribute, Target())) return;
    KindFire::Voice(*attribute);
    if (engine::GameObject* flash = KindFire::HoldMuzzleEffect(*this, "MachineGun")) {
        AddToEffectList(flash);
    }
    // From 15 the index steps to 16 and the direction flips; the next attack gives 15, which is
    // within the bound, so it does not flip again.
    _angleIndex += _angleDir;
    // The index keeps its value past the bound, so the sweep reaches +-16 degrees.
    if (_angleIndex < -kSweepBound || _angleIndex > kSweepBound) _angleDir = -_angleDir;
    KindFire::Shoot(*attribute, CreateBullet());
}

BulletData Soldier1006::CreateBullet() {
    BulletData bullet = IndividualAttack::CreateBullet();
    bullet.bulletFarthestPosition = KindAim::Turned(
        *attribute, KindAim::AimPoint(*attribute, Target()), static_cast<float>(_angleIndex));
    return bullet;
}
