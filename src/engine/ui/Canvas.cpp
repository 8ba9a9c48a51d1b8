/*
 * Keeps a canvas's settings and registers it with the UI system while it is enabled. Setters
 * return early on an unchanged value and otherwise mark the structure dirty. Root and sorting
 * queries ask the UI system each time instead of caching the answer.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasNode.h"
#include "engine/ui/CanvasTree.h"
#include "engine/ui/UISystem.h"

namespace engine {

QV_REGISTER_TYPE(Canvas, UIBehaviour);
QV_TEMPLATE_FIELDS(Canvas);

Canvas::Canvas() = default;
// Defined here because the header only forward declares CanvasTree, and deleting the tree needs
// the full type.
Canvas::~Canvas() = default;

void Canvas::DescribeFields(FieldSet<Canvas>& f) {
    f("renderMode", &Canvas::renderMode_)("sortingOrder", &Canvas::sortingOrder_)(
        "overrideSorting", &Canvas::overrideSorting_);
}

void Canvas::SetRenderMode(RenderMode mode) {
    if (renderMode_ == mode) return;
    renderMode_ = mode;
    MarkStructureDirty();
}

void Canvas::SetSortingOrder(int order) {
    if (sortingOrder_ == order) return;
    sortingOrder_ = order;
    UISystem::Get().MarkRootsDirty();
    MarkStructureDirty();
}

void Canvas::SetOverrideSorting(bool value) {
    if (overrideSorting_ == value) return;
    overrideSorting_ = value;
    MarkStructureDirty();
}

bool Canvas::isRootCanvas() const {
    return rootCanvas() == this;
}

Canvas* Canvas::rootCanvas() const {
    return UISystem::Get().RootCanvasOf(gameObject());
}

int Canvas::effectiveSortingOrder() const {
    const UISystem& ui = UISystem::Get();
    for (const GameObject* o = &gameObject(); o; o = o->parentObject()) {
        const Canvas* canvas = ui.CanvasOn(*o);
        // A nested canvas of order 5 without an override, under a root of order 2, gets 2.
        if (canvas && canvas->ownsDrawList()) return canvas->sortingOrder_;
    }
    return sortingOrder_;
}

void Canvas::ForceUpdateCanvases() {
    UISystem::Get().UpdateLayout();
}

void Canvas::AttachTo(CanvasNode& node) {
    node.canvas = this;
}

CanvasTree& Canvas::tree() {
    if (!tree_) tree_ = std::make_unique<CanvasTree>(*this);
    return *tree_;
}

void Canvas::OnEnable() {
    UISystem::Get().Register(*this);
    UIBehaviour::OnEnable();
}

// Mirrors OnEnable, so the base class runs both of its steps while the canvas is registered.
void Canvas::OnDisable() {
    UIBehaviour::OnDisable();
    UISystem::Get().Unregister(*this);
}

}  // namespace engine
