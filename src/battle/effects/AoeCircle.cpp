/*
 * Resolves one blast in a single call: the reach is measured from the landing point or the
 * attacker, each unit found is hit and decorated, and the blast effect comes last.
 */
#include "battle/effects/AoeCircle.h"

#include "battle/flow/BattleDataManager.h"
#include "battle/units/IndividualAttribute.h"

void AoeCircle::RunAttackEffect(IndividualAttribute*, const engine::Vector3& targetPosition) {
    const IndividualAttribute* origin = attackEffectData.origin.get();
    if (!origin) return;
    const BattleDataManager* data = BattleDataManager::TryGet();
    // The grenadier's voice sounds at each of its blasts, never at an enemy's.
    if (data && attackEffectData.effectName == kGrenadeEffect &&
        origin->CurrentBattleArray == BattleArray::Blue)
        data->PlayerSoldierAudio(kGrenadierId);
    const bool isDouble = data && data->CurrentGamePlayMode == GamePlayMode::Double;
    // Gather returns its own list, so units removed during the loop do not disturb the walk.
    for (IndividualAttribute* unit : Gather(GatherCenter(targetPosition))) {
        if (isDouble) {
            unit->DestorySelf();
        } else {
            // Damage is passed as a negative health change: 30 becomes -30.
            unit->CatchHPChange(attackEffectData.origin.get(), -attackEffectData.damage, false);
        }
        DecorateHit(*unit);
    }
    ShowEffect(targetPosition, false);
}
