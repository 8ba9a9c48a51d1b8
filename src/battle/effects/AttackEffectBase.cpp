/*
 * Supplies the steps that the area effects chain together: choose a centre, gather the units in
 * reach, hurt and decorate them, show the effect. They share only the attack record, which these
 * steps read and never change. The effect type decides both where reach is measured and where the
 * effect appears.
 */
#include "battle/effects/AttackEffectBase.h"

#include "battle/flow/BattleDataManager.h"
#include "battle/flow/BattleObjectManager.h"
#include "battle/units/IndividualAttribute.h"

void AttackEffectBase::RunAttackEffect(IndividualAttribute*, const engine::Vector3&) {}

engine::Vector3 AttackEffectBase::GatherCenter(const engine::Vector3& targetPosition) const {
    return attackEffectData.attackEffectType == AttackEffectType::Position ? targetPosition
                                                                           : engine::Vector3::zero;
}

std::vector<IndividualAttribute*> AttackEffectBase::Gather(const engine::Vector3& center) const {
    const BattleObjectManager* objects = BattleObjectManager::TryGet();
    if (!objects) return {};
    std::vector<IndividualAttribute*> units =
        objects->GetSoldier(attackEffectData.targetBattleArray);
    const IndividualAttribute* origin = attackEffectData.origin.get();
    // A unit exactly at the range stays in: with range 5, a distance of 5 is kept and 5.1 is
    // dropped.
    std::erase_if(units, [&](const IndividualAttribute* unit) {
        return BattleDataManager::FindDistanceToTarget(origin, unit, center) >
               attackEffectData.range;
    });
    return units;
}

void AttackEffectBase::HurtEach(const std::vector<IndividualAttribute*>& units) const {
    for (IndividualAttribute* unit : units) {
        // The health change comes before the buffs, so buffs given by this hit are not yet on the
        // unit when its damage is applied.
        unit->CatchHPChange(attackEffectData.origin.get(), -attackEffectData.damage, false);
        DecorateHit(*unit);
    }
}

void AttackEffectBase::DecorateHit(IndividualAttribute& unit) const {
    // An empty name means the record has no unit effect; the buffs are given regardless.
    if (!attackEffectData.targetEffectName.empty())
        unit.AddEffect(attackEffectData.targetEffectName, false);
    GiveBuffs(unit);
}

void AttackEffectBase::GiveBuffs(IndividualAttribute& unit) const {
    for (const BuffData& buff : attackEffectData.buffList) unit.AddBuff(buff);
}

void AttackEffectBase::ShowEffect(const engine::Vector3& targetPosition, bool isMoveToWorld) const {
    if (attackEffectData.effectName.empty()) return;
    if (attackEffectData.attackEffectType == AttackEffectType::Position) {
        CreateEffectAt(targetPosition);
    } else if (IndividualAttribute* origin = attackEffectData.origin.get()) {
        // An effect of another type is attached to the attacker, so nothing is shown once that is
        // gone.
        origin->AddEffect(attackEffectData.effectName, isMoveToWorld);
    }
}

void AttackEffectBase::CreateEffectAt(const engine::Vector3& position) const {
    // Checked here again because derived effects can call this directly, without going through
    // ShowEffect.
    if (attackEffectData.effectName.empty()) return;
    if (BattleObjectManager* objects = BattleObjectManager::TryGet())
        objects->CreateEffect(attackEffectData.effectName, nullptr, position, false, 1);
}
