// ScenesType: the scene scope of a window, and the kind of scene the game is in.
#pragma once

#include <cstdint>

enum class ScenesType : int32_t {
    OuterScene = 0,
    BattleScene = 1,
    MixScene = 2,
};
