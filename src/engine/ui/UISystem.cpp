/*
 * Keeps the list of enabled canvases, derives the roots from it and takes each root's tree through
 * refresh, layout, painting and submission. Changes only set flags; the work waits for
 * UpdateLayout, which drawing, pointer input and raycasts each call before they read a tree.
 * canvases_ keeps registration order, and roots_ is a sorted subset rebuilt from it.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <climits>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputPhase.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasPainter.h"
#include "engine/ui/CanvasRaycaster.h"
#include "engine/ui/CanvasTree.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutPass.h"

namespace engine {

UISystem::UISystem() {
    World& world = World::Current();
    InputPhase::Install(world);
    world.AddHook(FramePhase::Input, [this] { ProcessInput(); });
    world.AddHook(FramePhase::Layout, [this] { LayoutAndDraw(); });
}

UISystem& UISystem::Get() {
    return World::Current().Service<UISystem>();
}

void UISystem::Register(Canvas& canvas) {
    if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end()) {
        canvases_.push_back(&canvas);
    }
    canvasByObject_[&canvas.gameObject()] = &canvas;
    rootsDirty_ = true;
    // The canvas may split a subtree off the tree that held it.
    for (Canvas* root : roots_) root->tree().MarkDirty();
}

void UISystem::Unregister(Canvas& canvas) {
    std::erase(canvases_, &canvas);
    // Removed at once rather than at the next RefreshRoots, because the loop below and later calls
    // go through the pointers in roots_.
    std::erase(roots_, &canvas);
    const auto found = canvasByObject_.find(&canvas.gameObject());
    // The entry is erased only if it still names this canvas; another canvas registered on the
    // same object may have replaced it.
    if (found != canvasByObject_.end() && found->second == &canvas) canvasByObject_.erase(found);
    rootsDirty_ = true;
    for (Canvas* root : roots_) root->tree().MarkDirty();
}

Canvas* UISystem::CanvasOn(const GameObject& object) const {
    const auto found = canvasByObject_.find(&object);
    return found == canvasByObject_.end() ? nullptr : found->second;
}

Canvas* UISystem::RootCanvasOf(const GameObject& object) const {
    Canvas* top = nullptr;
    // The walk goes on to the top of the hierarchy instead of stopping at the first canvas: for an
    // object under canvas B, itself under canvas A, the result is A.
    for (const GameObject* o = &object; o; o = o->parentObject()) {
        if (Canvas* canvas = CanvasOn(*o)) top = canvas;
    }
    return top;
}

// An object outside every enabled canvas has no tree to flag, so the call does nothing.
void UISystem::MarkDirty(const GameObject& object) {
    if (Canvas* root = RootCanvasOf(object)) root->tree().MarkDirty();
}

void UISystem::MarkLayoutDirty(const GameObject& object) {
    if (Canvas* root = RootCanvasOf(object)) root->tree().layoutDirty = true;
}

void UISystem::RefreshRoots() {
    roots_.clear();
    for (Canvas* canvas : canvases_) {
        if (RootCanvasOf(canvas->gameObject()) == canvas) roots_.push_back(canvas);
    }
    // The stable sort keeps registration order among equals: A, B and C with orders 5, 0 and 5
    // become B, A, C.
    std::stable_sort(roots_.begin(), roots_.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder() < b->sortingOrder();
    });
    rootsDirty_ = false;
}

void UISystem::UpdateLayout() {
    if (rootsDirty_) RefreshRoots();
    bool rebuilt = false;
    // Refresh() stands to the left of || so that it runs for every root; the other way round, the
    // first rebuilt tree would keep the rest from being refreshed.
    for (Canvas* root : roots_) rebuilt = root->tree().Refresh() || rebuilt;
    // A rebuild may have found a canvas moved into or out of another one.
    if (rebuilt) {
        // The new list may contain a root that the first loop didn't visit, so the trees are
        // refreshed again before layout reads them.
        RefreshRoots();
        for (Canvas* root : roots_) root->tree().Refresh();
    }
    for (Canvas* root : roots_) LayoutPass::Run(root->tree());
}

void UISystem::LayoutAndDraw() {
    UpdateLayout();
    Renderer& renderer = Renderer::Current();
    for (Canvas* root : roots_) {
        CanvasPainter::Paint(root->tree());
        CanvasPainter::Submit(root->tree(), renderer);
    }
}

void UISystem::ProcessInput() {
    EventSystem* events = EventSystem::current();
    // Without an event system or pointer events the extra layout is skipped, and the Layout phase
    // does that work later in the frame.
    if (!events || Input::pointerEvents().empty()) return;
    // Hits are tested against what game code changed since the last layout (objects added or
    // moved, canvas groups switched), as a player would see it.
    UpdateLayout();
    events->Process(Input::pointerEvents());
}

GameObject* UISystem::Raycast(Vector2 screenPoint) {
    // The trees must match the hierarchy before their nodes are read.
    UpdateLayout();
    GameObject* best = nullptr;
    int bestOrder = INT_MIN;
    for (Canvas* root : roots_) {
        // A screen point is not tested against world-space canvases.
        if (root->worldSpace()) continue;
        const CanvasTree& tree = root->tree();
        // A negative node means a miss. Roots are visited from the lowest order up, and a tie goes
        // to the later one: hits with orders 2, 5 and 5 pick the third.
        const CanvasRaycaster::Hit hit = CanvasRaycaster::Raycast(tree, screenPoint);
        // Later roots of the same order lie on top.
        if (hit.node >= 0 && (!best || hit.sortingOrder >= bestOrder)) {
            best = &tree.nodes()[static_cast<size_t>(hit.node)].transform->gameObject();
            bestOrder = hit.sortingOrder;
        }
    }
    return best;
}

}  // namespace engine
