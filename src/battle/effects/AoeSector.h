// AoeSector: a cone in front of the attacker: hurts every unit of the target side within range and
// half the cone's angle. It can also draw its cone as a flat red shape under the attacker.
#pragma once

#include "battle/effects/AoeShape.h"
#include "battle/effects/AttackEffectBase.h"

class AoeSector : public AttackEffectBase {
public:
    // Name and local position of the drawn cone under the attacker.
    static constexpr const char* kShapeName = "mesh";
    static constexpr engine::Vector3 kShapePosition{0, 0.1f, 0.5f};
    // Degrees of arc per outline segment of the drawn cone.
    static constexpr float kSegmentDegrees = 5;

    using AttackEffectBase::AttackEffectBase;

    void RunAttackEffect(IndividualAttribute* target,
                         const engine::Vector3& targetPosition) override;
    // Draws the cone (length range, full angle rangeSupply) under the origin; nothing without one.
    void ToDrawSectorSolid();

    // The drawing of the cone.
    AoeShape shape;

private:
    // Whether `unit` lies inside the cone with the origin's transform as apex.
    bool InCone(const IndividualAttribute& origin, const IndividualAttribute& unit) const;
};
