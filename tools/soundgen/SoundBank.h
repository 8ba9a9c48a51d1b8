// The game's sound effects: one recipe per clip name, each built from Signal operations.
#pragma once

#include <vector>

#include "Signal.h"

namespace soundgen {

struct SoundRecipe {
    const char* name;
    const char* description;
    Signal (*make)();
};

// Every clip, interface sounds first, then battle sounds, then the soldier voices.
const std::vector<SoundRecipe>& SoundBank();

// The last touch every clip gets: click-free ends and a common peak level.
Signal Finish(Signal sound);

}  // namespace soundgen
