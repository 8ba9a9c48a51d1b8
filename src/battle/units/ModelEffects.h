// ModelEffects: what the model relays (SoldierAnimatorControl, EnemyAnimatorControl) do to a unit
// model's mesh renderers: collect them, read and apply property blocks, and the hit flash both
// relays play. A renderer that is gone is skipped.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/tasks/Task.h"

namespace engine {
class GameObject;
class MeshRenderer;
}  // namespace engine

class ModelEffects {
public:
    using Renderers = std::vector<engine::Ref<engine::MeshRenderer>>;

    // Whitening of the hit flash.
    static constexpr float kHitIntensity = 3;
    // Seconds (game time) the hit flash shows.
    static constexpr float kHitSeconds = 0.1f;
    // Colour of the hit flash: a red tint, opaque.
    static constexpr engine::Color kHitColor{0.7f, 0, 0, 1};

    // The mesh renderers of `root` and its active descendants.
    static Renderers Collect(const engine::GameObject& root);
    // A copy of the first renderer's block; empty without one.
    static engine::MaterialPropertyBlock FirstBlock(const Renderers& renderers);
    // Applies `block` to every renderer.
    static void Apply(const Renderers& renderers, const engine::MaterialPropertyBlock& block);
    // The hit flash on every renderer, then `original` on every renderer again.
    static engine::Task HitFlash(Renderers renderers, engine::MaterialPropertyBlock original);
};
