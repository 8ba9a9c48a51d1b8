// BuffUpdateType: the stacking rule of a held unit buff.
#pragma once

#include <cstdint>

enum class BuffUpdateType : int32_t {
    Replace = 0,        // a new buff of the same type and parameter kind takes its place
    Superposition = 1,  // buffs of the same type accumulate
    Only = 2,           // one at a time: new buffs of its type are dropped
};
