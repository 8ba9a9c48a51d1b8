// BattleArray: the side a battle unit fights on.
#pragma once

#include <cstdint>

enum class BattleArray : int32_t {
    Red = 0,    // enemies
    Blue = 1,   // the player's squad
    Green = 2,  // neutral
};
