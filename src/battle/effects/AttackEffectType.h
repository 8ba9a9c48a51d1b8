// AttackEffectType: where an attack effect is anchored.
#pragma once

#include <cstdint>

enum class AttackEffectType : int32_t {
    Orgin = 0,     // at the attacking unit
    Target = 1,    // at the unit hit
    Position = 2,  // at a point in the world
};
