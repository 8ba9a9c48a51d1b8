// The effect registry: the world service that lists every enabled ParticleSystem and
// LineRenderer (components are enabled only while their object is active in the hierarchy), so
// the renderer finds them without walking the scene. Components enter when enabled and leave when
// disabled; each list keeps the order they were enabled in (engine/anim/EnableOrderList.h), so
// effects drawn in list order layer the same way from frame to frame. The parts of one
// instantiated template are enabled in its hierarchy order.
#pragma once

#include <span>

#include "engine/anim/EnableOrderList.h"
#include "engine/anim/LineRenderer.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/World.h"

namespace engine {

class EffectRegistry final : public WorldService {
public:
    static EffectRegistry& Current() { return World::Current().Service<EffectRegistry>(); }

    void Add(ParticleSystem& system) { particleSystems_.Add(system); }
    void Remove(ParticleSystem& system) { particleSystems_.Remove(system); }
    void Add(LineRenderer& line) { lineRenderers_.Add(line); }
    void Remove(LineRenderer& line) { lineRenderers_.Remove(line); }

    // The enabled components, the earliest enabled first.
    std::span<ParticleSystem* const> particleSystems() const { return particleSystems_.items(); }
    std::span<LineRenderer* const> lineRenderers() const { return lineRenderers_.items(); }

private:
    EnableOrderList<ParticleSystem, &ParticleSystem::effectOrder_> particleSystems_;
    EnableOrderList<LineRenderer, &LineRenderer::effectOrder_> lineRenderers_;
};

}  // namespace engine
