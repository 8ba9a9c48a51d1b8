/*
 * Wires the input phase and the polling of web_ into the world.
 */
#include "engine/app/Engine.h"

#include "engine/input/InputPhase.h"

namespace engine {

Engine::Engine() {
    InputPhase::Install(world_);
    world_.AddHook(FramePhase::BeforeTasks, [this] { web_.Poll(); });
}

Engine::~Engine() = default;

}  // namespace engine
