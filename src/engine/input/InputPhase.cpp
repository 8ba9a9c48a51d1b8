/*
 * Clears the input state and hooks Input::BeginFrame into the world's input phase.
 */
#include "engine/input/InputPhase.h"

#include "engine/input/Input.h"

namespace engine {

void InputPhase::Install(World& world) {
    InputPhase& phase = world.Service<InputPhase>();
    // Returning before the reset keeps a repeated call from wiping keys held and events queued.
    if (phase.hook_ != 0) return;
    Input::Reset();
    phase.hook_ = world.AddHook(FramePhase::Input, [] { Input::BeginFrame(); });
}

}  // namespace engine
