/*
 * Reads and writes property blocks on a list of renderers held by Ref, so an entry can vanish
 * between calls and is tested before use. HitFlash builds on the other helpers.
 */
#include "battle/units/ModelEffects.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tasks/Waits.h"

ModelEffects::Renderers ModelEffects::Collect(const engine::GameObject& root) {
    Renderers renderers;
    for (engine::MeshRenderer* renderer : root.GetComponentsInChildren<engine::MeshRenderer>()) {
        renderers.emplace_back(renderer);
    }
    return renderers;
}

engine::MaterialPropertyBlock ModelEffects::FirstBlock(const Renderers& renderers) {
    engine::MaterialPropertyBlock block;
    if (!renderers.empty() && renderers.front()) renderers.front()->GetPropertyBlock(block);
    return block;
}

void ModelEffects::Apply(const Renderers& renderers, const engine::MaterialPropertyBlock& block) {
    for (const engine::Ref<engine::MeshRenderer>& renderer : renderers) {
        if (renderer) renderer->SetPropertyBlock(block);
    }
}

// Takes both arguments by value, because the task runs on after the caller's statement ends. The
// flash starts from the first renderer's block, which keeps that block's other properties.
engine::Task ModelEffects::HitFlash(Renderers renderers, engine::MaterialPropertyBlock original) {
    engine::MaterialPropertyBlock flash = FirstBlock(renderers);
    flash.SetFloat("_Indensity", kHitIntensity);
    flash.SetColor("_Color", kHitColor);
    Apply(renderers, flash);
    co_await engine::WaitSeconds{kHitSeconds};
    Apply(renderers, original);
}
