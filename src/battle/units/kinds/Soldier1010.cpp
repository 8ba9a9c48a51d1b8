/*
 * Fires no bullet: each attack fills an area record with the unit's damage and range and runs it
 * as an AoeCircleKeep where the target stands at that moment. The effect is given that position
 * but no target.
 */
#include "battle/units/kinds/Soldier1010.h"

#include <utility>

#include "battle/effects/AoeCircleKeep.h"
#include "battle/units/IndividualAttribute.h"
#include "battle/units/kinds/KindFire.h"
#include "engine/core/Transform.h"

QV_REGISTER_TYPE(Soldier1010, IndividualAttack);

void Soldier1010::Attack() {
    const IndividualAttribute* target = Target();
    if (!KindFire::Ready(*attribute, target)) return;
    KindFire::Voice(*attribute);
    AttackEffectData zone = KindFire::OpposingEffect(*attribute);
    zone.effectName = "SkeletonSummon";
    zone.attackEffectType = AttackEffectType::Position;
    zone.range = attribute->BaseAttackRange;
    zone.effectMoveToWorldPosition = true;
    AoeCircleKeep(std::move(zone)).RunAttackEffect(nullptr, target->transform().position());
}
