// SoldierAnimatorControl: the relay on a unit model's MeshRoot. The model's animation events call
// it by name; it broadcasts them as battle events carrying the unit's root transform (two levels
// up), and plays the model's hit flash and death fade on its renderers.
#pragma once

#include "engine/core/Component.h"

class SoldierAnimatorControl : public engine::Component {
    QV_TYPE(SoldierAnimatorControl)

public:
    // Broadcasts SOLDIER_ATTACK_ANIMATOR_FINISH.
    void AttackFinish();
    // Broadcasts SOLDIER_ATTACK_ANIMATOR_OVER.
    void AttackOver();
};
