// WindowType: the station kind of a window, which decides where its open view is parented.
#pragma once

#include <cstdint>

enum class WindowType : int32_t {
    Work = 0,
    Stick = 1,
    Pop = 2,
    Tips = 3,
    BattleScene = 4,
};
