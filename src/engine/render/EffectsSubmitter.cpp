/*
 * Turns live particles and line points into lists the renderer can draw, once per frame. A hook on
 * the world's Layout phase runs Submit, which refills the lists through Collect and then passes
 * the renderer references to them. The lists live in this object and are overwritten by the next
 * Collect.
 */
#include "engine/render/EffectsSubmitter.h"

#include "engine/anim/EffectRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

// The next list of `lists` to fill, reusing the storage of earlier frames.
template <class List>
List& NextList(std::vector<List>& lists, size_t& count) {
    // Growing may move earlier elements, so a returned reference is good only until the next call.
    if (count == lists.size()) lists.emplace_back();
    return lists[count++];
}

}  // namespace

EffectsSubmitter::EffectsSubmitter() : world_(World::Current()) {
    // The hook captures this object, so the destructor has to remove it.
    hook_ = world_.AddHook(FramePhase::Layout, [this] { Submit(); });
}

EffectsSubmitter::~EffectsSubmitter() {
    world_.RemoveHook(hook_);
}

void EffectsSubmitter::Submit() {
    Renderer& renderer = Renderer::Current();
    if (!renderer.available()) return;
    Collect();
    // Submitted only once every list is filled: the renderer keeps pointers to them.
    for (const BillboardList& list : billboards()) renderer.SubmitBillboards(list);
    for (const LineStrip& line : lines()) renderer.SubmitLine(line);
}

void EffectsSubmitter::Collect() {
    // Resetting only the counts keeps each list's allocated storage. If 5 lists were filled last
    // frame and 3 now, the last 2 stay in the vector but outside the span.
    billboardCount_ = 0;
    lineCount_ = 0;
    const EffectRegistry& registry = EffectRegistry::Current();
    for (const ParticleSystem* system : registry.particleSystems()) {
        if (system->particles().empty()) continue;
        BillboardList& list = NextList(billboards_, billboardCount_);
        list.layer = system->gameObject().layer();
        list.billboards.clear();
        for (const ParticleSystem::Particle& p : system->particles()) {
            list.billboards.push_back({p.position, p.size, 0.0f, Color32(p.color)});
        }
    }
    for (const LineRenderer* renderer : registry.lineRenderers()) {
        if (renderer->positionCount() < 2) continue;
        LineStrip& line = NextList(lines_, lineCount_);
        line.layer = renderer->gameObject().layer();
        line.points.clear();
        for (int i = 0; i < renderer->positionCount(); ++i) {
            line.points.push_back(renderer->WorldPosition(i));
        }
        line.startWidth = renderer->startWidth();
        line.endWidth = renderer->endWidth();
        line.startColor = Color32(renderer->startColor());
        line.endColor = Color32(renderer->endColor());
    }
}

}  // namespace engine
