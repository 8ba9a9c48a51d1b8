#include "battle/effects/AoeCircleKeep.h"

#include "battle/effects/KeepAoe.h"
#include "battle/flow/BattleObjectManager.h"
#include "engine/core/GameObject.h"

void AoeCircleKeep::RunAttackEffect(IndividualAttribute*, const engine::Vector3& targetPosition) {
    BattleObjectManager* objects = BattleObjectManager::TryGet();
    if (!objects) return;
    engine::GameObject* zone =
        objects->CreateEffect(attackEffectData.effectName, nullptr, targetPosition, false, 1);
    // Without its template there is nothing to hurt with: no zone is made.
    if (!zone) return;
    zone->AddComponent<KeepAoe>().InitAoe(kKeepTime, attackEffectData.damage);
}
