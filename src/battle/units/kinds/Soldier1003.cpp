/*
 * Throws grenades on a parabola whose damage sits in an AoeCircle carried by the bullet, not in
 * the bullet itself. A unit at normal scale throws straight away, while an enlarged one runs a
 * repeating task that builds a fresh bullet per throw, so later grenades go to where the target
 * stands by then.
 */
#include "battle/units/kinds/Soldier1003.h"

#include <memory>

#include "battle/effects/AoeCircle.h"
#include "battle/units/IndividualAttribute.h"
#include "battle/units/kinds/KindAim.h"
#include "battle/units/kinds/KindFire.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"

QV_REGISTER_TYPE(Soldier1003, IndividualAttack);

void Soldier1003::Attack() {
    if (!KindFire::Ready(*attribute, Target())) return;
    if (!KindAim::IsEnlarged(*attribute)) {
        KindFire::Shoot(*attribute, CreateBullet());
        return;
    }
    const int count = engine::Random::Range(kMinThrows, kMaxThrowsExcluded);
    StartTask(KindFire::Repeat(count, [this] {
        // The target may be gone by the time a later throw is due; that throw is then skipped, but
        // the repeats run on.
        if (Target()) KindFire::Shoot(*attribute, CreateBullet());
    }));
}

BulletData Soldier1003::CreateBullet() {
    BulletData bullet = IndividualAttack::CreateBullet();
    bullet.bulletType = "BulletParabola";
    // Without a target the end point of the base bullet is kept.
    if (const IndividualAttribute* target = Target()) {
        bullet.bulletFarthestPosition = target->transform().position();
    }
    bullet.bulletAttack = 0;
    bullet.speed = kGrenadeSpeed;
    AttackEffectData blast = KindFire::OpposingEffect(*attribute);
    blast.effectName = "Blast";
    blast.attackEffectType = AttackEffectType::Position;
    blast.range = attribute->BaseAttackRange;
    bullet.bulletAttackEffect = std::make_shared<AoeCircle>(std::move(blast));
    return bullet;
}
