/*
 * Creates units whose attack speed and distance are set by hand, and swaps a unit's attack
 * component for a counting one.
 */
#include "game/battle/AttackFixture.h"

#include <stdexcept>
#include <string>

#include "battle/units/IndividualAttribute.h"
#include "battle/units/IndividualSeeker.h"
#include "engine/core/GameObject.h"

namespace battle_test {

QV_REGISTER_TYPE(CountingAttack, IndividualAttack);

IndividualAttribute& AttackFixture::Unit(int32_t id, BattleArray side, float atkSpeed,
                                         engine::Vector3 at) {
    IndividualAttribute* unit = objects().CreateSolider(id, nullptr, at, side);
    // Throwing names the unknown id in the test's failure instead of dereferencing null below.
    if (!unit) throw std::runtime_error("no unit template for " + std::to_string(id));
    unit->BaseAtkSpeed = atkSpeed;
    unit->BaseAttackDistance = 10;
    // Units without a seeker are left as they are.
    if (auto* seeker = unit->GetComponent<IndividualSeeker>()) seeker->SeekerSwitch = true;
    return *unit;
}

CountingAttack& AttackFixture::Counting(IndividualAttribute& unit) {
    engine::Object::Destroy(unit.GetComponent<IndividualAttack>());
    auto& counting = unit.gameObject().AddComponent<CountingAttack>();
    // Called by hand so that the new component is ready when returned.
    counting.InitAttack();
    return counting;
}

}  // namespace battle_test
