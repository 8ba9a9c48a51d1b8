/*
 * Narrows the units gathered by distance down to those InCone accepts, then hurts them and shows
 * the effect. The apex and facing come from the attacker, even when the gathering is centred on
 * the target position. The drawing builds its outline from the same range and full angle.
 */
#include "battle/effects/AoeSector.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "battle/units/IndividualAttribute.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

void AoeSector::RunAttackEffect(IndividualAttribute*, const engine::Vector3& targetPosition) {
    // The cone's apex is the attacker: without it there is no cone.
    const IndividualAttribute* origin = attackEffectData.origin.get();
    if (!origin) return;
    std::vector<IndividualAttribute*> units = Gather(GatherCenter(targetPosition));
    std::erase_if(units, [&](const IndividualAttribute* unit) { return !InCone(*origin, *unit); });
    HurtEach(units);
    ShowEffect(targetPosition, attackEffectData.effectMoveToWorldPosition);
}

bool AoeSector::InCone(const IndividualAttribute& origin, const IndividualAttribute& unit) const {
    const engine::Transform& apex = origin.transform();
    const engine::Vector3 toUnit = unit.transform().position() - apex.position();
    // Twice the unit's radius extends the reach. Range 5 and radius 0.5 give 6, and a full angle
    // of 60 allows 30 to either side: a unit 5.5 away at 25 degrees is in, one exactly 6 away is
    // out.
    const float reach = attackEffectData.range + 2 * unit.GetRadius();
    return toUnit.magnitude() < reach &&
           engine::Vector3::Angle(apex.forward(), toUnit) <= attackEffectData.rangeSupply / 2;
}

void AoeSector::ToDrawSectorSolid() {
    IndividualAttribute* origin = attackEffectData.origin.get();
    if (!origin) return;
    const float angle = attackEffectData.rangeSupply;
    // Rounding up keeps each segment at 5 degrees or less: 60 degrees give 12 segments, 62 give
    // 13. The minimum of one prevents a division by zero below.
    const int segments = std::max(1, static_cast<int>(std::ceil(angle / kSegmentDegrees)));
    // The apex, then the arc from the left edge to the right edge (clockwise seen from above).
    std::vector<engine::Vector3> outline{engine::Vector3::zero};
    // Both ends are included, so 12 segments need 13 arc points. For 60 degrees the bearings run
    // from -30 to 30, with 0 straight ahead on z.
    for (int i = 0; i <= segments; ++i) {
        const float bearing =
            (-angle / 2 + angle * static_cast<float>(i) / static_cast<float>(segments)) *
            engine::Mathf::Deg2Rad;
        outline.push_back(engine::Vector3{std::sin(bearing), 0, std::cos(bearing)} *
                          attackEffectData.range);
    }
    shape.CreateMesh(&origin->transform(), kShapeName, kShapePosition, outline);
}
