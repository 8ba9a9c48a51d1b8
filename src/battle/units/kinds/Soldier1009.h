// Soldier1009: the charger, whose body is the weapon: it dashes at the target, sets off a shock
// wave on the way and returns to its formation slot, unable to attack for the whole dash.
#pragma once

#include "battle/units/IndividualAttack.h"
#include "engine/math/Vector3.h"

class Soldier1009 final : public IndividualAttack {
    QV_TYPE(Soldier1009)

public:
    // Per-frame blend towards the target while approaching, and towards the slot on return.
    static constexpr float kApproachBlend = 0.2f;
    static constexpr float kReturnBlend = 0.3f;
    // The approach step after whose move the shock wave goes off.
    static constexpr int kShockWaveStep = 30;

    // The running dash, or none.
    engine::TaskHandle _dashTask;
    // Frames of the wind-up, the approach and the return.
    int time0 = 20;
    int time1 = 70;
    int time2 = 10;

    // Starts a dash at the target unless one is running.
    void Attack() override;

private:
    engine::Task Dash(engine::Ref<IndividualAttribute> target);
    // Fires the shock wave on `target` (none once it is gone) at `position`.
    void ShockWave(IndividualAttribute* target, const engine::Vector3& position);
};
