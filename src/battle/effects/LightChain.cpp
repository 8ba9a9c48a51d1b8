/*
 * Narrows the target side's units to those the chain may reach, picks one at random, then draws
 * the line and deals the damage. It needs a unit to jump from and does nothing without one.
 */
#include "battle/effects/LightChain.h"

#include <vector>

#include "battle/flow/BattleDataManager.h"
#include "battle/flow/BattleObjectManager.h"
#include "battle/units/IndividualAttribute.h"
#include "core/services/GameTools.h"
#include "engine/core/GameObject.h"

void LightChain::RunAttackEffect(IndividualAttribute* target, const engine::Vector3&) {
    if (!target) return;
    BattleObjectManager* objects = BattleObjectManager::TryGet();
    if (!objects) return;
    std::vector<IndividualAttribute*> units =
        objects->GetSoldier(attackEffectData.targetBattleArray);
    const engine::Vector3 center = target->GetHitPoint();
    // Distance runs from the hit point to the candidate's edge: a unit of radius 1 standing 6 away
    // is within a range of 5.
    std::erase_if(units, [&](const IndividualAttribute* unit) {
        return BattleDataManager::FindDistanceToTarget(target, unit, center) >
                   attackEffectData.range ||
               unit == target || unit->gameObject().GetComponent(kPickUpType);
    });
    // Random removals down to one survivor make the pick.
    while (units.size() > 1) {
        const int32_t at = GameTools::GetRandomNum(0, static_cast<int32_t>(units.size()));
        units.erase(units.begin() + at);
    }
    if (units.empty()) return;
    IndividualAttribute* jump = units.front();
    objects->CreateLine(kLineEffect, target, jump, kLineSeconds);
    jump->CatchHPChange(attackEffectData.origin.get(), -attackEffectData.damage, false);
}
