/*
 * Turns an area id into one monster group and fills the inherited curEnemyList, which
 * EnemyGroupArea later uses to wake the group.
 */
#include "battle/map/EnemyArea.h"

#include <string>

#include "battle/flow/BattleDataManager.h"
#include "battle/flow/BattleObjectManager.h"
#include "battle/map/MapCreate.h"
#include "battle/units/IndividualAttribute.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"

QV_REGISTER_TYPE(EnemyArea, EnemyGroupArea);

void EnemyArea::InitArea(int32_t id, float radius) {
    areaId = id;
    const auto& groups = BattleDataManager::Instance().CurrentMonsterDataList;
    // Ids start at kFirstEnemy: with 1000 as the first, id 1002 reads groups[2]. An index outside
    // the list is logged and leaves the area empty.
    const int32_t index = areaId - MapCreate::kFirstEnemy;
    if (index < 0 || index >= static_cast<int32_t>(groups.size())) {
        engine::Log::Error("EnemyArea " + std::to_string(areaId) + " names no enemy group (" +
                           std::to_string(groups.size()) + " groups)");
        return;
    }
    BattleObjectManager& objects = BattleObjectManager::Instance();
    const engine::Vector3 centre = transform().position();
    for (const int32_t monsterId : groups[static_cast<size_t>(index)]) {
        // Both offsets are drawn separately for each monster; the height is fixed at 0, whatever
        // the area's own height.
        const float x = centre.x + engine::Random::Range(-radius, radius);
        const float z = centre.z + engine::Random::Range(-radius, radius);
        IndividualAttribute* enemy =
            objects.CreateSolider(monsterId, nullptr, {x, 0.0f, z}, BattleArray::Red);
        // A failed creation is skipped and the rest of the group still appears.
        if (enemy) curEnemyList.emplace_back(enemy);
    }
}
