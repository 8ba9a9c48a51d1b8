/*
 * Flattens the hierarchy below a root canvas into an array with parents before children, where
 * each node's end is the index just past its subtree. Refresh compares that array with the live
 * hierarchy and rebuilds it on a mismatch or a dirty mark. A rebuild replaces all nodes, so
 * indices and references taken before it no longer hold.
 */
#include "engine/ui/CanvasTree.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

bool CanvasTree::Refresh() {
    if (!dirty_ && Matches()) return false;
    Rebuild();
    return true;
}

bool CanvasTree::Matches() const {
    const int count = static_cast<int>(nodes_.size());
    // An empty array means nothing has been built yet.
    if (count == 0) return false;
    // Parents come first, so a node's transform is known to be alive (a child of a live
    // parent) before it is read.
    for (int i = 0; i < count; ++i) {
        const CanvasNode& node = nodes_[i];
        if (!node.IsUI()) continue;
        const std::vector<Transform*>& children = node.transform->children();
        size_t k = 0;
        // Jumping by end visits direct children only: a child at 1 with end 4 is followed by the
        // one at 4.
        for (int c = i + 1; c < node.end; c = nodes_[c].end, ++k) {
            // The stored pointer is compared but not followed, as its object may be gone; the
            // active flag is read from the live child.
            if (k >= children.size() || children[k] != nodes_[c].transform) return false;
            if (children[k]->gameObject().activeSelf() != nodes_[c].active) return false;
        }
        // Catches children added after the last one recorded.
        if (k != children.size()) return false;
    }
    return true;
}

void CanvasTree::Rebuild() {
    // Keep what the layout pass saw, keyed by transform only: old nodes may name destroyed
    // objects, so they are not read.
    seen_.clear();
    for (const CanvasNode& node : nodes_) {
        if (node.laidOut) seen_[node.transform] = node.seen;
    }
    nodes_.clear();
    lists_.clear();
    lists_.push_back(&root_);
    groupNodes_.clear();
    hasControllers_ = false;
    Build(root_.transform(), -1, 0);
    dirty_ = false;
    drawDirty = true;
    layoutDirty = true;
    ++generation_;
}

void CanvasTree::Build(Transform& transform, int parent, int list) {
    // The index is kept because the recursion grows nodes_, which can move its elements and break
    // a held reference.
    const int index = static_cast<int>(nodes_.size());
    nodes_.emplace_back();
    {
        CanvasNode& node = nodes_.back();
        node.transform = &transform;
        node.rect = dynamic_cast<RectTransform*>(&transform);
        node.parent = parent;
        node.active = transform.gameObject().activeSelf();
        node.list = list;
    }
    if (nodes_[index].IsUI()) {
        CanvasNode& node = nodes_[index];
        for (const auto& component : transform.gameObject().components()) {
            auto* ui = dynamic_cast<UIBehaviour*>(component.get());
            if (ui && ui->enabled()) ui->AttachTo(node);
        }
        // A nested canvas that overrides sorting opens its own list, and its descendants inherit
        // that index.
        if (node.canvas && node.canvas != &root_ && node.canvas->overrideSorting()) {
            node.list = static_cast<int>(lists_.size());
            lists_.push_back(node.canvas);
        }
        if (node.layoutGroup) groupNodes_.push_back(index);
        if (node.layoutGroup || node.fitter) hasControllers_ = true;

        // A new object follows its anchors.
        const auto found = seen_.find(&transform);
        node.seen = found != seen_.end() ? found->second : RectState::Of(*node.rect);
        const int childList = node.list;
        for (Transform* child : transform.children()) Build(*child, index, childList);
    }
    // Known only after the recursion; a leaf at index 4 ends at 5.
    nodes_[index].end = static_cast<int>(nodes_.size());
}

}  // namespace engine
