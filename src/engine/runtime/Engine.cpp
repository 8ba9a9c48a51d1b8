#include "engine/runtime/Engine.h"

#include "engine/input/InputPhase.h"
#include "engine/render/EffectsSubmitter.h"

namespace engine {

Engine::Engine() {
    InputPhase::Install(world_);
    world_.Service<EffectsSubmitter>();
    world_.AddHook(FramePhase::BeforeTasks, [this] { web_.Poll(); });
}

Engine::~Engine() = default;

}  // namespace engine
