// EnemyArea: one enemy group of the level, created scattered around the area and woken when the
// squad enters the area's trigger.
#pragma once

#include <cstdint>

#include "battle/map/EnemyGroupArea.h"

class EnemyArea final : public EnemyGroupArea {
    QV_TYPE(EnemyArea)

public:
    // Creates the enemies of group `areaId` - 1000 of the battle's enemy groups, each at a random
    // point of the square of half-side `radius` around the area, in the group's order.
    void InitArea(int32_t areaId, float radius);
};
