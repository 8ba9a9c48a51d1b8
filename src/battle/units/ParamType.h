// ParamType: how a unit buff's parameter applies (Fiexd is spelled so in the data).
#pragma once

#include <cstdint>

enum class ParamType : int32_t {
    Fiexd = 0,  // an absolute amount
    MaxPercentage = 1,
    CurrentPercentage = 2,
    CurrentLosePercentage = 3,
};
