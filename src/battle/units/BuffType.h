// BuffType: what a unit buff does. Types above 99 are periodic: they tick every interval.
#pragma once

#include <cstdint>

enum class BuffType : int32_t {
    MaxHPChange = 0,
    AtkChange = 1,
    MoveSpeedChange = 2,
    AtkSpeedChange = 3,
    AtkDistanceChange = 4,
    HitBack = 5,
    Unbeatable = 6,
    Sneer = 7,
    HitBackFree = 8,  // blocks knock-backs and enables damage reduction
    DamageFree = 9,   // damage reduction, read only while HitBackFree is held
    Shield = 10,      // absorbs the squad's next hit
    HPChange = 100,   // periodic health change
};
