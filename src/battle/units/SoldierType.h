// SoldierType: the movement class of a battle unit; only the Airman (1101) flies.
#pragma once

#include <cstdint>

enum class SoldierType : int32_t {
    Normal = 0,
    Airman = 1,
};
