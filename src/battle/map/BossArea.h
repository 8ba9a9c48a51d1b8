// BossArea: the boss of a hand-made map, carried by the map's child "BossArea" with its kind in
// BoosId; created at the area and woken like an enemy group.
#pragma once

#include <cstdint>

#include "battle/map/EnemyGroupArea.h"
#include "engine/assets/FieldSet.h"

class BossArea final : public EnemyGroupArea {
    QV_TYPE(BossArea)

public:
    static void DescribeFields(engine::FieldSet<BossArea>& f);

    // Unit kind of the boss.
    int32_t BoosId = 2006;

    // Creates the boss at the area's position on the enemies' side.
    void InitArea(int32_t id);
};
