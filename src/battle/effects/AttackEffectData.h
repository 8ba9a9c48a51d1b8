// AttackEffectData: the record an attack effect runs by.
#pragma once

#include <string>
#include <vector>

#include "battle/effects/AttackEffectType.h"
#include "battle/units/BattleArray.h"
#include "battle/units/BuffData.h"
#include "engine/core/Ref.h"

class IndividualAttribute;

class AttackEffectData {
public:
    // Reach: circle radius, cone length or chain jump distance.
    float range = 0;
    // Second shape number: the cone's full angle in degrees.
    float rangeSupply = 0;
    // Damage to each unit hit.
    float damage = 0;
    // The side the effect hurts.
    BattleArray targetBattleArray = BattleArray::Green;
    // The attacking unit.
    engine::Ref<IndividualAttribute> origin;
    // Effect shown once for the whole attack; empty for none.
    std::string effectName;
    // Effect shown on each unit hit; empty for none.
    std::string targetEffectName;
    // Buffs given to each unit hit.
    std::vector<BuffData> buffList;
    // The anchor.
    AttackEffectType attackEffectType = AttackEffectType::Orgin;
    // Whether the cone's effect is moved out of the attacker into the world.
    bool effectMoveToWorldPosition = false;
};
