// AoeRectangle: a strip in front of the attacker: hurts every unit of the target side within its
// length and half width. It can also draw its strip as a flat red shape under the attacker.
#pragma once

#include "battle/effects/AoeShape.h"
#include "battle/effects/AttackEffectBase.h"

class AoeRectangle : public AttackEffectBase {
public:
    // Name and local position of the drawn strip under the attacker.
    static constexpr const char* kShapeName = "Rectang";
    static constexpr engine::Vector3 kShapePosition{0, 0.1f, 0};

    using AttackEffectBase::AttackEffectBase;

    void RunAttackEffect(IndividualAttribute* target,
                         const engine::Vector3& targetPosition) override;
    // Draws the strip (length range, half width rangeSupply) under the origin; nothing without
    // one.
    void ToDrawRectangleSolid();

    // The drawing of the strip.
    AoeShape shape;

private:
    // Whether `unit` lies inside the strip with the origin's transform as base.
    bool InStrip(const IndividualAttribute& origin, const IndividualAttribute& unit) const;
};
