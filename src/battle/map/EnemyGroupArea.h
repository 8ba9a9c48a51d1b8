// EnemyGroupArea: the common part of the enemy and boss areas: the enemies an area created stay
// passive until a collider on the layer "Soldier" enters the area's trigger, which wakes them all
// at once; later entries find nobody left to wake.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class IndividualAttribute;

class EnemyGroupArea : public engine::Component {
    QV_TYPE(EnemyGroupArea)

public:
    // The enemies created by this area and not yet woken.
    std::vector<engine::Ref<IndividualAttribute>> curEnemyList;
    // 1000 + the group's index for an enemy area; stored only by a boss area.
    int32_t areaId = 0;

    // Switches target seeking on for every listed enemy that still exists, then empties the list.
    void AllAttack();

    void OnTriggerEnter(engine::Collider& other) override;
};
