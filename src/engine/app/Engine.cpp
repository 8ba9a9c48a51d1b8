#include "engine/app/Engine.h"

namespace engine {

Engine::Engine() {
    world_.AddHook(FramePhase::BeforeTasks, [this] { web_.Poll(); });
}

Engine::~Engine() = default;

}  // namespace engine
