// BloodAccount: the squad's shared health, beside the squad health carrier on the control point.
// Every hit on a soldier arrives as ENEMY_ATTACK and changes the player's battle health, at most
// once per cool-down; a held shield absorbs one hit instead. Each change of the pool
// (SOLDIER_HP_CHANGE) is shown on the carrier, and an empty pool at the battle's first end
// opens the defeat (RECORD_CLOSE).
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class IndividualAttribute;

class BloodAccount : public engine::Component {
    QV_TYPE(BloodAccount)

public:
    // The saved battle buff of the team shield.
    static constexpr int32_t kShieldBuffId = 16;

    // The carrier's maximum health at set-up.
    float maxHp = 0;
    // The last known squad health.
    float currentHp = 0;
    // The squad health carrier on the same object.
    engine::Ref<IndividualAttribute> attribute;
    // The unit that caused the last accepted hit.
    engine::Ref<IndividualAttribute> curDamageOrigin;
    // Seconds between two hits that land.
    float damageCd = 1;
    // Cool-down left; 0 lets a hit land.
    float curDamageCd = 0;

    // Registers the three handlers.
    void Awake() override;
    // Runs the cool-down down on scaled time.
    void Update() override;
    // Removes the three handlers.
    void OnDestroy() override;

    // Set-up right after the carrier's: takes its maximum and current health.
    void InitBloodAccount();
    // Handler of ENEMY_ATTACK: a change of `damage` (negative for a loss) caused by `origin`.
    void GetDamage(IndividualAttribute* origin, float damage);
    // Handler of SOLDIER_HP_CHANGE: shows the pool's change on the carrier, or starts the defeat.
    void SoldierHpChange();
    // Handler of RECORD_CLOSE: the defeat window.
    void RecordClose();
};
