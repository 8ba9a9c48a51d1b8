// KindAim: the aiming geometry the squad's unit kinds share. The aim point lies the unit's attack
// distance from its muzzle towards the target's hit point; turns are about the vertical through
// the unit's position, a positive angle clockwise seen from above.
#pragma once

#include <array>

#include "engine/math/Vector3.h"

class IndividualAttribute;

class KindAim {
public:
    // Whether the unit is enlarged: its MainRoot's local scale is not (1, 1, 1).
    static bool IsEnlarged(const IndividualAttribute& unit);
    // The unit direction from the muzzle to the target's hit point; the unit's forward without a
    // target or when the hit point lies at the muzzle.
    static engine::Vector3 AimDirection(const IndividualAttribute& unit,
                                        const IndividualAttribute* target);
    // The muzzle plus the aim direction times the attack distance.
    static engine::Vector3 AimPoint(const IndividualAttribute& unit,
                                    const IndividualAttribute* target);
    // The aim point's offset from the muzzle stretched by BaseAttackRange.
    static engine::Vector3 ExtendedAimPoint(const IndividualAttribute& unit,
                                            const IndividualAttribute* target);
    // `point` turned by `angle` degrees about the vertical through the unit's position.
    static engine::Vector3 Turned(const IndividualAttribute& unit, const engine::Vector3& point,
                                  float angle);
    // `direction` turned by `angle` degrees about the vertical.
    static engine::Vector3 TurnedDirection(const engine::Vector3& direction, float angle);
    // `point` turned by each of `angles`, in that order.
    static std::array<engine::Vector3, 3> Fan(const IndividualAttribute& unit,
                                              const engine::Vector3& point,
                                              const std::array<float, 3>& angles);
};
