/*
 * Turns the laid-out nodes of a canvas tree into draw lists and passes those lists to the
 * renderer. Paint walks the nodes in drawing order and lets each visible graphic add to the list
 * its node's index selects; Submit then sends the non-empty lists with the root canvas's
 * transform. Paint reads matrices, rectangles, clips and alpha straight from the nodes, so layout
 * has to fill them first.
 */
#include "engine/ui/CanvasPainter.h"

#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasTree.h"
#include "engine/ui/Clipper.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

constexpr const char* kSaturation = "_Saturation";

float SaturationOf(const Graphic& graphic) {
    const Material* material = graphic.material().get();
    return material && material->HasProperty(kSaturation) ? material->GetFloat(kSaturation) : 1.0f;
}

}  // namespace

void CanvasPainter::Paint(CanvasTree& tree) {
    if (!tree.drawDirty) return;
    tree.drawDirty = false;
    const std::vector<Canvas*>& lists = tree.lists();
    for (Canvas* canvas : lists) {
        DrawList2D& list = canvas->drawList();
        // Every list is emptied before the node walk, because several nodes append to the same
        // one.
        list.Clear();
        list.worldSpace = tree.root().worldSpace();
        list.sortingOrder = canvas->sortingOrder();
    }
    const std::vector<CanvasNode>& nodes = tree.nodes();
    const int count = static_cast<int>(nodes.size());
    for (int i = 0; i < count;) {
        const CanvasNode& node = nodes[static_cast<size_t>(i)];
        // Skipping a node here skips its subtree too: if its end is 7, the walk resumes at 7.
        if (!node.IsUI() || !node.laidOut) {
            i = node.end;
            continue;
        }
        // From here on, continue drops only this node's own graphic; its children are still
        // visited.
        ++i;
        Graphic* graphic = node.graphic;
        if (!graphic || node.alpha <= 0.0f) continue;
        if (node.clipper && !node.clipper->showsOwnGraphic()) continue;
        const Color& fade = graphic->fadeColor();
        // Alphas multiply, so a fade of 0.5 on a node at 0.5 draws at 0.25.
        const Color tint(fade.r, fade.g, fade.b, fade.a * node.alpha);
        const Rect* clip = node.clipped && graphic->maskable() ? &node.clip : nullptr;
        DrawList2D& list = lists[static_cast<size_t>(node.list)]->drawList();
        GraphicBuilder builder(list, node.matrix, node.localRect, graphic->color(), tint, clip,
                               SaturationOf(*graphic));
        graphic->Populate(builder);
    }
}

void CanvasPainter::Submit(CanvasTree& tree, Renderer& renderer) {
    if (!renderer.available()) return;
    const Canvas& root = tree.root();
    Matrix4x4 transform = Matrix4x4::identity;
    if (root.worldSpace()) {
        const Transform& t = root.transform();
        transform = Matrix4x4::TRS(t.position(), t.rotation(), t.lossyScale());
    }
    for (Canvas* canvas : tree.lists()) {
        DrawList2D& list = canvas->drawList();
        if (list.empty()) continue;
        list.transform = transform;
        renderer.SubmitCanvas(list);
    }
}

}  // namespace engine
