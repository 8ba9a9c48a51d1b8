// EffectsSubmitter: hands the particles of every enabled ParticleSystem and the points of every
// enabled LineRenderer in active objects (those the effect registry lists) to the Renderer each
// frame, as camera-facing billboards and line strips on the object's layer. It collects in the
// Layout phase, after LateUpdate has moved things and before the Render phase draws; while the
// renderer is not available it does nothing. A WorldService, made on first use.
#pragma once

#include <span>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/Effects.h"

namespace engine {

class EffectsSubmitter final : public WorldService {
public:
    EffectsSubmitter();
    ~EffectsSubmitter() override;

    static EffectsSubmitter& Current() { return World::Current().Service<EffectsSubmitter>(); }

    // Gathers this frame's lists in the registry's order (the order the components were
    // enabled); systems without live particles and lines of fewer than two points give none.
    void Collect();
    std::span<const BillboardList> billboards() const {
        return {billboards_.data(), billboardCount_};
    }
    std::span<const LineStrip> lines() const { return {lines_.data(), lineCount_}; }

private:
    void Submit();

    World& world_;
    int hook_ = 0;
    // Lists are reused from frame to frame; only the first counts are this frame's.
    std::vector<BillboardList> billboards_;
    std::vector<LineStrip> lines_;
    size_t billboardCount_ = 0;
    size_t lineCount_ = 0;
};

}  // namespace engine
