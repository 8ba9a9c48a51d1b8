// The flat node list of a root canvas: every object below the canvas in drawing order, with the
// UI components each carries. It is rebuilt only when marked dirty (a UI component was enabled
// or disabled below the canvas) or when the hierarchy no longer matches it (objects added,
// removed, re-ordered, activated or deactivated); checking that costs a walk over the nodes
// without any allocation. Layout, drawing and raycasts all run over these nodes.
#pragma once

#include <unordered_map>
#include <vector>

#include "engine/ui/CanvasNode.h"

namespace engine {

class Canvas;

class CanvasTree {
public:
    explicit CanvasTree(Canvas& root) : root_(root) {}
    CanvasTree(const CanvasTree&) = delete;
    CanvasTree& operator=(const CanvasTree&) = delete;

    Canvas& root() const { return root_; }
    void MarkDirty() { dirty_ = true; }
    // Rebuilds the nodes when needed; returns whether it did.
    bool Refresh();

    std::vector<CanvasNode>& nodes() { return nodes_; }
    const std::vector<CanvasNode>& nodes() const { return nodes_; }
    // The canvases whose draw lists this tree fills; [0] is the root canvas.
    const std::vector<Canvas*>& lists() const { return lists_; }
    // Nodes that carry a layout group, in drawing order.
    const std::vector<int>& groupNodes() const { return groupNodes_; }
    bool hasLayoutControllers() const { return hasControllers_; }

    // Calls f(child) for each direct child node of `node`.
    template <class F>
    void ForEachChild(int node, F&& f) const {
        for (int c = node + 1; c < nodes_[node].end; c = nodes_[c].end) f(c);
    }
    // Set when the geometry or a graphic changed, so the draw lists need rebuilding.
    bool drawDirty = true;
    // Set when a layout input other than a RectTransform changed (a text, a group's spacing, a
    // canvas group's alpha), so the next layout pass runs in full.
    bool layoutDirty = true;
    // Bumped by every rebuild.
    int generation() const { return generation_; }

private:
    bool Matches() const;
    void Rebuild();
    void Build(Transform& transform, int parent, int list);

    Canvas& root_;
    std::vector<CanvasNode> nodes_;
    std::vector<Canvas*> lists_;
    std::vector<int> groupNodes_;
    bool hasControllers_ = false;
    bool dirty_ = true;
    int generation_ = 0;
    // What the layout pass saw of each transform, kept across a rebuild.
    std::unordered_map<const Transform*, RectState> seen_;
};

}  // namespace engine
