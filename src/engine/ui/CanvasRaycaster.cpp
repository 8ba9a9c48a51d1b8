/*
 * Finds the graphic under a canvas point by walking the nodes from last to first, so the first hit
 * is the topmost within its sorting order. Flag and order tests come before the clip test and the
 * matrix inversion. A returned node of -1 means nothing was hit.
 */
#include "engine/ui/CanvasRaycaster.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasTree.h"
#include "engine/ui/Graphic.h"

namespace engine {

CanvasRaycaster::Hit CanvasRaycaster::Raycast(const CanvasTree& tree, Vector2 point) {
    Hit best;
    const std::vector<CanvasNode>& nodes = tree.nodes();
    const std::vector<Canvas*>& lists = tree.lists();
    const bool singleList = lists.size() == 1;
    for (int i = static_cast<int>(nodes.size()) - 1; i >= 0; --i) {
        const CanvasNode& node = nodes[static_cast<size_t>(i)];
        const Graphic* graphic = node.graphic;
        if (!graphic || !node.IsUI() || !node.laidOut || !node.blocksRaycasts ||
            !graphic->raycastTarget()) {
            continue;
        }
        const int order = lists[static_cast<size_t>(node.list)]->sortingOrder();
        // Nodes are visited from the top; only a higher sorting order can beat a hit found.
        if (best.node >= 0 && order <= best.sortingOrder) continue;
        if (node.clipped && !node.clip.Contains(point)) continue;
        Affine2D inverse;
        if (!node.matrix.Invert(inverse)) continue;
        const Vector2 local = inverse.Apply(point);
        if (!node.localRect.Contains(local) ||
            !graphic->IsRaycastLocationValid(local, node.localRect)) {
            continue;
        }
        best = Hit{i, order};
        // With several lists the walk goes on, since an earlier node on a canvas of order 5 still
        // beats a hit of order 0.
        if (singleList) break;
    }
    return best;
}

}  // namespace engine
