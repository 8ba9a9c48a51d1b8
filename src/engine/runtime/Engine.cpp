#include "engine/runtime/Engine.h"

#include "engine/input/InputPhase.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/EffectsSubmitter.h"

namespace engine {

namespace {

// The frame: each system's place, declared once. The world runs these rows in this order, then
// the end-of-frame tasks and deferred destruction.
constexpr FrameStep kFrameOrder[] = {
    {FramePhase::Input},         {FramePhase::FixedUpdate, true},
    {FramePhase::Physics, true}, {FramePhase::Navigation},
    {FramePhase::Update},        {FramePhase::AfterUpdate},
    {FramePhase::BeforeTasks},   {FramePhase::Tasks},
    {FramePhase::Animation},     {FramePhase::Tweens},
    {FramePhase::LateUpdate},    {FramePhase::Layout},
    {FramePhase::Render},        {FramePhase::Overlay},
};

// Installed when the engine is loaded, so worlds made without an Engine (benchmarks, display
// tests) run the same frame.
[[maybe_unused]] const bool kFrameOrderInstalled = (World::SetFrameOrder(kFrameOrder), true);

}  // namespace

Engine::Engine() {
    InputPhase::Install(world_);
    world_.Service<EffectsSubmitter>();
    world_.Service<PhysicsWorld>();
    world_.AddHook(FramePhase::BeforeTasks, [this] { web_.Poll(); });
}

Engine::~Engine() = default;

}  // namespace engine
