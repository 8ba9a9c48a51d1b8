// ResourcesType: the two currencies a player spends and earns.
#pragma once

#include <cstdint>

enum class ResourcesType : int32_t {
    Gold = 0,
    Diamond = 1,
};
