/*
 * Stateless geometry that turns a unit and an optional target into a direction, an end point for a
 * bullet or a turned copy of either. AimDirection settles the cases without a usable target, so
 * both aim point methods build on it and still give a point for a null target. The turning methods
 * go through one pivot rotation and differ in the pivot: the unit's position for points, the
 * origin for directions.
 */
#include "battle/units/kinds/KindAim.h"

#include "battle/flow/BattleDataManager.h"
#include "battle/units/IndividualAttribute.h"
#include "engine/core/Transform.h"

bool KindAim::IsEnlarged(const IndividualAttribute& unit) {
    return unit.MainRoot->localScale() != engine::Vector3::one;
}

engine::Vector3 KindAim::AimDirection(const IndividualAttribute& unit,
                                      const IndividualAttribute* target) {
    if (!target) return unit.transform().forward();
    const engine::Vector3 offset = target->GetHitPoint() - unit.BulletPoint->position();
    // A zero offset has no direction, so this case must leave before normalized() is reached.
    if (offset == engine::Vector3::zero) return unit.transform().forward();
    return offset.normalized();
}

engine::Vector3 KindAim::AimPoint(const IndividualAttribute& unit,
                                  const IndividualAttribute* target) {
    return unit.BulletPoint->position() + AimDirection(unit, target) * unit.CurrentAtkDistance();
}

engine::Vector3 KindAim::ExtendedAimPoint(const IndividualAttribute& unit,
                                          const IndividualAttribute* target) {
    // The direction has length 1, so the factors multiply: an attack distance of 6 and a
    // BaseAttackRange of 1.5 put the point 9 units from the muzzle.
    return unit.BulletPoint->position() +
           AimDirection(unit, target) * unit.CurrentAtkDistance() * unit.BaseAttackRange;
}

engine::Vector3 KindAim::Turned(const IndividualAttribute& unit, const engine::Vector3& point,
                                float angle) {
    // The pivot is the unit's position, not the muzzle, so a turned point keeps its distance from
    // the unit but not necessarily from the muzzle.
    return BattleDataManager::RotatePointAroundPivot(point, unit.transform().position(),
                                                     {0, angle, 0});
}

engine::Vector3 KindAim::TurnedDirection(const engine::Vector3& direction, float angle) {
    return BattleDataManager::RotatePointAroundPivot(direction, engine::Vector3::zero,
                                                     {0, angle, 0});
}

std::array<engine::Vector3, 3> KindAim::Fan(const IndividualAttribute& unit,
                                            const engine::Vector3& point,
                                            const std::array<float, 3>& angles) {
    return {Turned(unit, point, angles[0]), Turned(unit, point, angles[1]),
            Turned(unit, point, angles[2])};
}
