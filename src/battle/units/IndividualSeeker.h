// IndividualSeeker: chooses the unit a combatant fights. Soldiers pick the enemy with the
// smallest gap within their attack distance at every question; enemies stay asleep until their
// area wakes them, then take the first unit of the squad and hold it until its object is gone.
#pragma once

#include <vector>

#include "battle/units/SeekerType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class IndividualAttribute;

class IndividualSeeker : public engine::Component {
    QV_TYPE(IndividualSeeker)

public:
    // The unit.
    engine::Ref<IndividualAttribute> attribute;
    // How targets are chosen.
    SeekerType currentSeekerType = SeekerType::ClosestTarget;
    // The last chosen target.
    engine::Ref<IndividualAttribute> currentTarget;
    // Seeking is on; asleep the seeker finds nothing. Enemy areas wake their enemies.
    bool SeekerSwitch = false;

    // Takes the unit's IndividualAttribute; without one the error is logged.
    void Awake() override;
    // ClosestTarget and awake; for a Red unit RandomTarget and asleep.
    void InitSeeker();
    // The target by the seeker type, or none while asleep (the muzzle effects are cleared then).
    IndividualAttribute* GetTarget();
    // The enemy with the smallest gap within the unit's attack distance, stored as the target.
    IndividualAttribute* GetClosestTarget();
    // The held target, or the first unit of the opposing side once it is gone.
    IndividualAttribute* GetRandomTarget();
    // The candidate with the smallest gap to the unit (the first of equals); none, with the
    // muzzle effects cleared, for an empty list.
    IndividualAttribute* FindCloseTarget(const std::vector<IndividualAttribute*>& targets);

private:
    // Removes the muzzle effects of the unit's attack component.
    void ClearMuzzle() const;
};
