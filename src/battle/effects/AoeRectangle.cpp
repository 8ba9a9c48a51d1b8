/*
 * Selects its victims in two passes: the base class gathers the target side by distance from the
 * attacker, then InStrip keeps those inside the strip. The drawing is separate from the attack and
 * uses the same range and half width.
 */
#include "battle/effects/AoeRectangle.h"

#include <cmath>
#include <vector>

#include "battle/units/IndividualAttribute.h"
#include "engine/core/Transform.h"

void AoeRectangle::RunAttackEffect(IndividualAttribute*, const engine::Vector3& targetPosition) {
    // The strip starts at the attacker: without it there is no strip.
    const IndividualAttribute* origin = attackEffectData.origin.get();
    if (!origin) return;
    // The zero centre makes Gather measure from the attacker, whatever the effect type.
    std::vector<IndividualAttribute*> units = Gather(engine::Vector3::zero);
    std::erase_if(units, [&](const IndividualAttribute* unit) { return !InStrip(*origin, *unit); });
    HurtEach(units);
    ShowEffect(targetPosition, false);
}

bool AoeRectangle::InStrip(const IndividualAttribute& origin,
                           const IndividualAttribute& unit) const {
    const engine::Transform& base = origin.transform();
    const engine::Vector3 toUnit = unit.transform().position() - base.position();
    // Projecting on the forward and right axes gives the distances along and across the strip.
    // With range 6, half width 1 and unit radius 0.5, the far limit is 7: a unit 6.5 ahead and 0.8
    // aside is in, one exactly 1 aside is out.
    const float along = engine::Vector3::Dot(base.forward(), toUnit);
    const float across = std::abs(engine::Vector3::Dot(base.right(), toUnit));
    return along > 0 && along <= attackEffectData.range + 2 * unit.GetRadius() &&
           across < attackEffectData.rangeSupply;
}

void AoeRectangle::ToDrawRectangleSolid() {
    IndividualAttribute* origin = attackEffectData.origin.get();
    if (!origin) return;
    const float halfWidth = attackEffectData.rangeSupply;
    const float length = attackEffectData.range;
    // The corners clockwise seen from above, from the near left one.
    shape.CreateMesh(
        &origin->transform(), kShapeName, kShapePosition,
        {{-halfWidth, 0, 0}, {-halfWidth, 0, length}, {halfWidth, 0, length}, {halfWidth, 0, 0}});
}
