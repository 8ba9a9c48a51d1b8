/*
 * Creates one boss on the Red side from the area's position and adds it to the inherited enemy
 * list; without a template for its kind the list stays as it was.
 */
#include "battle/map/BossArea.h"

#include "battle/flow/BattleObjectManager.h"
#include "battle/units/IndividualAttribute.h"
#include "engine/core/GameObject.h"

QV_REGISTER_TYPE(BossArea, EnemyGroupArea);
QV_TEMPLATE_FIELDS(BossArea);

void BossArea::DescribeFields(engine::FieldSet<BossArea>& f) {
    f("BoosId", &BossArea::BoosId);
}

void BossArea::InitArea(int32_t id) {
    areaId = id;
    IndividualAttribute* boss = BattleObjectManager::Instance().CreateSolider(
        BoosId, nullptr, transform().position(), BattleArray::Red);
    if (boss) curEnemyList.emplace_back(boss);
}
