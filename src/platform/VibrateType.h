// VibrateType: the strength of a vibration.
#pragma once

#include <cstdint>

enum class VibrateType : int32_t {
    Light = 0,
    Medium = 1,
    Heavy = 2,
};
