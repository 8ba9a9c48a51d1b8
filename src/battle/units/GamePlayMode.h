// GamePlayMode: the mode of a battle. Double: the squad starts with the leader alone, counts its
// health in live soldiers and loses a soldier at an enemy's touch.
#pragma once

#include <cstdint>

enum class GamePlayMode : int32_t {
    Normal = 0,
    Double = 1,
};
