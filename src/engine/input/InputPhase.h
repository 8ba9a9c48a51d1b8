// Hooks Input into a world's frame: Input::BeginFrame runs first in the Input phase, before the
// event system and anything else that reads this frame's input.
#pragma once

#include "engine/core/World.h"

namespace engine {

class InputPhase : public WorldService {
public:
    // Installs the hook once per world (later calls do nothing) and starts from clean input.
    static void Install(World& world);

private:
    int hook_ = 0;
};

}  // namespace engine
