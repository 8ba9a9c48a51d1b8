// Soldier1015: the drain: hurts the target directly at each attack and heals the squad by at most
// one point per attack, drawn as a beam from the muzzle to the target while it has one.
#pragma once

#include "battle/units/IndividualAttack.h"

namespace engine {
class LineRenderer;
}

class Soldier1015 final : public IndividualAttack {
    QV_TYPE(Soldier1015)

public:
    // The squad heals this much whenever the accumulator passes it.
    static constexpr float kHealStep = 1;

    // The drain beam's line, or none.
    engine::Ref<engine::LineRenderer> lineAbsorb;
    // The healing accumulator.
    float curAddHp = 0;

    // The voice, the beam, the damage and the healing.
    void Attack() override;
    // Keeps the beam from the muzzle to the target; removes it once the unit has no target.
    void Update() override;
    // Also removes the beam, which lives under the battle's effect root.
    void OnDestroy() override;

private:
    void RemoveBeam();
};
