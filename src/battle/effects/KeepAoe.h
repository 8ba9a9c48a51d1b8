// KeepAoe: the damaging part of a lingering zone: every enemy-layer unit that enters its trigger
// takes the zone's damage once per entry; the zone removes itself after its keep time.
#pragma once

#include "engine/core/Component.h"

class KeepAoe : public engine::Component {
    QV_TYPE(KeepAoe)

public:
    // The layer of the units the zone hurts, whoever made it.
    static constexpr const char* kEnemyLayer = "Enemy";

    // Damage to each unit that enters.
    float damage = 0;

    // Removes the zone after keepTime of emission and keepTime more; stores the damage.
    void InitAoe(float keepTime, float damageValue);

    void OnTriggerEnter(engine::Collider& other) override;
};
