// What layout controllers see of a canvas tree during a layout pass: the children they lay
// out, the sizes those children want, and the calls that place them. Placing a child writes
// its RectTransform only where a value changes, so a settled layout costs no writes.
#pragma once

#include "engine/ui/CanvasTree.h"
#include "engine/ui/ILayoutElement.h"

namespace engine {

class LayoutContext {
public:
    explicit LayoutContext(CanvasTree& tree) : tree_(tree), nodes_(tree.nodes()) {}

    // Calls f(child) for each child that takes part in layout: a UI object that is active and
    // does not ignore layout.
    template <class F>
    void ForEachLayoutChild(int node, F&& f) const {
        tree_.ForEachChild(node, [this, &f](int child) {
            if (TakesPart(child)) f(child);
        });
    }
    int LayoutChildCount(int node) const;

    // The node's current size (the axis being laid out is final for the node itself).
    Vector2 SizeOf(int node) const { return nodes_[node].size; }
    const RectTransform& RectOf(int node) const { return *nodes_[node].rect; }
    // The combined sizes of a node's layout elements; min and flexible are never negative and
    // preferred is at least min.
    LayoutSizes SizesOf(int node, int axis) const;

    // Places a child along an axis from the parent's left (x) or top (y) edge: anchors it to
    // that edge, sets its size on the axis and puts its edge at `position`.
    void SetChildAlongAxis(int child, int axis, float position, float size);
    // The same, keeping the child's own size.
    void SetChildAlongAxis(int child, int axis, float position);
    // Sets a node's own size along an axis (content size fitters).
    void SetSize(int node, int axis, float size);

private:
    bool TakesPart(int node) const;

    CanvasTree& tree_;
    std::vector<CanvasNode>& nodes_;
};

}  // namespace engine
