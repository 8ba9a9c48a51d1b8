/*
 * Attacks with a sector effect instead of bullets: once the ready check passes, Attack builds a
 * slowing buff, attaches it to the cone data and runs the effect.
 */
#include "battle/units/kinds/Soldier1014.h"

#include <utility>

#include "battle/effects/AoeSector.h"
#include "battle/units/IndividualAttribute.h"
#include "battle/units/kinds/KindFire.h"

QV_REGISTER_TYPE(Soldier1014, IndividualAttack);

void Soldier1014::Attack() {
    if (!KindFire::Ready(*attribute, Target())) return;
    KindFire::Voice(*attribute);
    KindFire::HoldMuzzleEffect(*this, "FrostGun");
    BuffData slow;
    slow.buffType = BuffType::MoveSpeedChange;
    slow.duration = kSlowDuration;
    slow.buffUpdateType = BuffUpdateType::Replace;
    slow.paramType = ParamType::CurrentPercentage;
    slow.buffParam = kSlowParam;
    slow.buffOrigin = attribute.get();
    AttackEffectData cone = KindFire::Cone(*attribute);
    // The list takes a copy of the buff, so its fields must be set before this.
    cone.buffList = {slow};
    AoeSector(std::move(cone)).RunAttackEffect(nullptr, engine::Vector3::zero);
}
