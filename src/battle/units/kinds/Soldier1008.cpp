/*
 * Fires one penetrating bullet per attack with a LightChain attached. CreateBullet works in two
 * layers: first the aimed, piercing bullet, then the chain's record with the unit's damage and
 * ranges as they stand at firing. BaseAttackRange serves twice, stretching the bullet's flight and
 * filling the chain's rangeSupply.
 */
#include "battle/units/kinds/Soldier1008.h"

#include <memory>

#include "battle/effects/LightChain.h"
#include "battle/units/IndividualAttribute.h"
#include "battle/units/kinds/KindAim.h"
#include "battle/units/kinds/KindFire.h"

QV_REGISTER_TYPE(Soldier1008, IndividualAttack);

void Soldier1008::Attack() {
    if (!KindFire::Ready(*attribute, Target())) return;
    KindFire::Voice(*attribute);
    KindFire::Shoot(*attribute, CreateBullet());
}

BulletData Soldier1008::CreateBullet() {
    IndividualAttribute* target = Target();
    BulletData bullet = KindFire::PiercingAtTarget(IndividualAttack::CreateBullet(), target,
                                                   KindAim::ExtendedAimPoint(*attribute, target));
    AttackEffectData chain = KindFire::OpposingEffect(*attribute);
    chain.range = attribute->CurrentAtkDistance();
    chain.rangeSupply = attribute->BaseAttackRange;
    chain.attackEffectType = AttackEffectType::Target;
    bullet.bulletAttackEffect = std::make_shared<LightChain>(std::move(chain));
    return bullet;
}
