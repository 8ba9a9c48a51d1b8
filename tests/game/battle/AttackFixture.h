// Fixture of the attack loop and enemy kind tests: the map-and-area fixture (the game's own unit,
// bullet and effect templates) with units placed by hand, their seekers awake, and a way to swap
// a unit's kind component for one that counts its attacks.
#pragma once

#include <cstdint>

#include "battle/units/IndividualAttack.h"
#include "engine/anim/Animator.h"
#include "game/battle/MapAreaTest.h"

namespace battle_test {

// An attack component that only counts the attacks it is asked to fire.
class CountingAttack : public IndividualAttack {
    QV_TYPE(CountingAttack)

public:
    int attacks = 0;
    void Attack() override { ++attacks; }
};

class AttackFixture : public MapAreaTest {
protected:
    // Frames of one fixed step each, so a test counts target checks and cool-downs in steps.
    static constexpr float kStep = 0.02f;
    // Steps from a unit's creation to its first target check.
    static constexpr int kFirstCheckSteps = 50;

    // A unit of kind `id` for `side` at `at` with attack speed `atkSpeed`, attack distance 10 and
    // its seeker awake.
    IndividualAttribute& Unit(int32_t id, BattleArray side, float atkSpeed,
                              engine::Vector3 at = {});
    // Replaces the unit's kind component by a counting one, listening from now on.
    static CountingAttack& Counting(IndividualAttribute& unit);
    static IndividualAttack& AttackOf(const IndividualAttribute& unit) {
        return *unit.GetComponent<IndividualAttack>();
    }
    // The fixed steps up to and including the first target check.
    void StepToFirstCheck() { Step(kFirstCheckSteps, kStep); }
};

}  // namespace battle_test
