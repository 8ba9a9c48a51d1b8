// RogueWindowType: the five modes of the in-battle pick window: three shops that sell soldiers or
// buffs at a shop stop, and two free picks of one of three after a level.
#pragma once

#include <cstdint>

enum class RogueWindowType : int32_t {
    StoreCha = 0,     // two soldiers for gold, one for a rewarded video
    StoreBuff = 1,    // two buffs for gold, one for a rewarded video
    StoreBuffAd = 2,  // three buffs, each for a rewarded video
    Cha = 3,          // a free soldier out of three face-down cards
    Buff = 4,         // a free buff out of three face-down cards
};
