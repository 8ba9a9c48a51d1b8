/*
 * Fires three bullets per attack, all given the same target but different end points. Attack works
 * out one aim point, fans it and has each end point turned into a bullet of its own.
 */
#include "battle/units/kinds/Soldier1002.h"

#include <memory>

#include "battle/effects/BuffBullet.h"
#include "battle/units/IndividualAttribute.h"
#include "battle/units/kinds/KindAim.h"
#include "battle/units/kinds/KindFire.h"

QV_REGISTER_TYPE(Soldier1002, IndividualAttack);

void Soldier1002::Attack() {
    const IndividualAttribute* target = Target();
    if (!KindFire::Ready(*attribute, target)) return;
    KindFire::Voice(*attribute);
    const engine::Vector3 aim = KindAim::AimPoint(*attribute, target);
    for (const engine::Vector3& end : KindAim::Fan(*attribute, aim, kFanAngles)) {
        KindFire::Shoot(*attribute, CreateCoustomBullet(end));
    }
}

BulletData Soldier1002::CreateCoustomBullet(const engine::Vector3& end) {
    BulletData bullet = KindFire::AtTarget(CreateBullet(), Target(), end);
    BuffData hitBack;
    hitBack.buffType = BuffType::HitBack;
    hitBack.buffParam = kHitBackParam;
    hitBack.interval = kHitBackInterval;
    hitBack.buffUpdateType = BuffUpdateType::Only;
    hitBack.buffOrigin = attribute.get();
    // This record carries just the buff list; its other fields keep their defaults, unlike the
    // records built by KindFire::OpposingEffect. Each bullet gets a separate effect object, so the
    // three share none.
    AttackEffectData knockBack;
    knockBack.buffList = {hitBack};
    bullet.bulletAttackEffect = std::make_shared<BuffBullet>(std::move(knockBack));
    return bullet;
}
