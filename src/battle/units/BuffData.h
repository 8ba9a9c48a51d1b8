// BuffData: one buff instance on one unit; every field 0, false or empty after construction.
#pragma once

#include <string>

#include "battle/units/BuffType.h"
#include "battle/units/BuffUpdateType.h"
#include "battle/units/ParamType.h"
#include "engine/core/Ref.h"

class IndividualAttribute;

class BuffData {
public:
    // What the buff does.
    BuffType buffType = BuffType::MaxHPChange;
    // Seconds of real (unscaled) time the buff lasts; 0 = until removed.
    float duration = 0;
    // Seconds between ticks of a periodic buff; the push time of a knock-back.
    float interval = 0;
    // The stacking rule.
    BuffUpdateType buffUpdateType = BuffUpdateType::Replace;
    // How buffParam applies.
    ParamType paramType = ParamType::Fiexd;
    // The amount.
    float buffParam = 0;
    // Seconds left to the next periodic tick.
    float curInterval = 0;
    // Real time since start-up when the buff took effect.
    float startTime = 0;
    // Effect template attached to the unit while the buff lasts; empty for none.
    std::string buffEffectName;
    // The unit that caused the buff, or none.
    engine::Ref<IndividualAttribute> buffOrigin;
};
