/*
 * Brings one canvas tree up to date in a fixed order: scan for changed RectTransforms, fit the
 * root to the screen, run the layout controllers, then compute final geometry and inherited state.
 * The scan decides which later steps run, through two flags for sizes and places. The walks rely
 * on parents coming before their children in the node array, since each node reads its parent's
 * fresh values. The state recorded in the last step is what the next scan compares against, so the
 * two must stay in step.
 */
#include "engine/ui/LayoutPass.h"

#include "engine/app/Screen.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Axis.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasTree.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutContext.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Selectable.h"

namespace engine {
namespace {

bool Same(Vector2 a, Vector2 b) {
    return a.x == b.x && a.y == b.y;
}

Vector2 XY(const Vector3& v) {
    return Vector2(v.x, v.y);
}

// The node's size from its anchors inside its parent's current size.
Vector2 SizeInParent(const std::vector<CanvasNode>& nodes, const CanvasNode& node) {
    const RectTransform& rect = *node.rect;
    if (node.parent < 0) return rect.sizeDelta();
    const Vector2 parent = nodes[static_cast<size_t>(node.parent)].size;
    // In a parent 400 wide, anchors at 0.25 and 0.75 with a size delta of -20 give 400 * 0.5 - 20
    // = 180.
    return parent * (rect.anchorMax() - rect.anchorMin()) + rect.sizeDelta();
}

// The pivot is the origin of local space: size 100 by 40 with pivot (0.5, 0) spans x from -50 to
// 50 and y from 0 to 40.
Rect LocalRect(Vector2 size, Vector2 pivot) {
    return Rect(-pivot.x * size.x, -pivot.y * size.y, size.x, size.y);
}

// Where the anchors put the pivot in the parent's local space, before the anchored position.
Vector2 AnchorReference(const Rect& parent, const RectTransform& rect) {
    // The pivot picks the point between the two anchors, so with stretched anchors 0 and 1 and
    // pivot 0.5 the reference is the parent's middle.
    const Vector2 fraction =
        rect.anchorMin() + (rect.anchorMax() - rect.anchorMin()) * rect.pivot();
    return parent.position() + parent.size() * fraction;
}

Rect Intersect(const Rect& a, const Rect& b) {
    const float xMin = Mathf::Max(a.xMin(), b.xMin());
    const float yMin = Mathf::Max(a.yMin(), b.yMin());
    // The upper edge is held at or above the lower one, so rectangles that do not meet give an
    // empty result, not a negative size: 0 to 10 against 20 to 30 gives 20 to 20.
    const float xMax = Mathf::Max(xMin, Mathf::Min(a.xMax(), b.xMax()));
    const float yMax = Mathf::Max(yMin, Mathf::Min(a.yMax(), b.yMax()));
    return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

// The canvas-space bounding box of a local rectangle.
Rect Bounds(const Affine2D& m, const Rect& r) {
    // All four corners are needed, because after a rotation any of them can be the outermost.
    const Vector2 corners[4] = {m.Apply(r.min()), m.Apply({r.xMin(), r.yMax()}), m.Apply(r.max()),
                                m.Apply({r.xMax(), r.yMin()})};
    Vector2 low = corners[0];
    Vector2 high = corners[0];
    for (const Vector2& c : corners) {
        low = Vector2::Min(low, c);
        high = Vector2::Max(high, c);
    }
    return Rect::MinMaxRect(low.x, low.y, high.x, high.y);
}

// Visits the UI nodes in drawing order, skipping what lies below objects that are not drawn.
template <class F>
void ForEachUINode(std::vector<CanvasNode>& nodes, F&& f) {
    const int count = static_cast<int>(nodes.size());
    for (int i = 0; i < count;) {
        CanvasNode& node = nodes[static_cast<size_t>(i)];
        if (!node.IsUI()) {
            // Jumps past the whole subtree, so the children of a skipped node are never visited
            // and cannot read its missing rectangle.
            i = node.end;
            continue;
        }
        f(i, node);
        ++i;
    }
}

template <class T>
bool SetIfChanged(const T& current, const T& wanted, RectTransform& rect,
                  void (RectTransform::*set)(const T&)) {
    if (current == wanted) return false;
    (rect.*set)(wanted);
    return true;
}

}  // namespace

void LayoutPass::Run(CanvasTree& tree) {
    if (tree.nodes().empty() || !tree.nodes().front().IsUI()) return;
    Changes changes = ScanChanges(tree);
    // PlaceRoot stands first in the condition so that a dirty flag cannot short-circuit it away.
    if (PlaceRoot(tree) || tree.layoutDirty) changes.sizes = true;
    // Cleared before the controllers run, so a mark set while they work is kept for the next pass.
    tree.layoutDirty = false;
    if (changes.sizes && tree.hasLayoutControllers()) RunControllers(tree);
    if (changes.sizes || changes.places) Finish(tree);
    TakeGraphicChanges(tree);
}

LayoutPass::Changes LayoutPass::ScanChanges(CanvasTree& tree) {
    std::vector<CanvasNode>& nodes = tree.nodes();
    Changes changes;
    ForEachUINode(nodes, [&nodes, &changes](int, CanvasNode& node) {
        RectTransform& rect = *node.rect;
        // The parent was visited earlier in this walk, so its size is already current.
        node.size = SizeInParent(nodes, node);
        const RectState now = RectState::Of(rect);
        const bool sameSize = now.SameSize(node.seen);
        if (!sameSize) changes.sizes = true;
        // A moved root canvas is placed by the screen or drawn through its world matrix.
        if (node.parent < 0 || now.SamePlace(node.seen)) return;
        // This flag makes Run reach Finish, which records the new state as seen.
        changes.places = true;
        const CanvasNode& parent = nodes[static_cast<size_t>(node.parent)];
        const bool moved = !Same(now.local, node.seen.local);
        const bool anchoredMoved = !Same(now.anchored, node.seen.anchored);
        // A layout group puts its children back where they belong.
        if (parent.layoutGroup && (moved || anchoredMoved)) changes.sizes = true;
        // Only the local position changed: game code moved the object, which sets its anchored
        // position as in the classic engine.
        if (!sameSize || !moved || anchoredMoved) return;
        const Rect parentRect = LocalRect(parent.size, parent.rect->pivot());
        // In a parent 200 wide with a centred pivot, a left anchor has its reference at -100, so a
        // local x of 30 becomes an anchored x of 130.
        rect.SetAnchoredPosition(now.local - AnchorReference(parentRect, rect));
    });
    return changes;
}

bool LayoutPass::PlaceRoot(CanvasTree& tree) {
    Canvas& canvas = tree.root();
    CanvasNode& root = tree.nodes().front();
    if (canvas.worldSpace()) return false;
    const Vector2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    // The scaler must act before the factor is read, because the root's size and scale below both
    // derive from it.
    if (root.scaler && root.scaler->enabled()) canvas.SetScaleFactor(root.scaler->ScaleFor(screen));
    const float scale = canvas.scaleFactor();
    RectTransform& rect = *root.rect;
    bool wrote = false;
    // On a 1920 by 1080 screen with scale 2 the root becomes 960 by 540 units, is scaled back up
    // by 2 and sits at (960, 540), so it covers the screen exactly.
    wrote |= SetIfChanged(rect.pivot(), Vector2(0.5f, 0.5f), rect, &RectTransform::SetPivot);
    wrote |= SetIfChanged(rect.sizeDelta(), screen / scale, rect, &RectTransform::SetSizeDelta);
    wrote |= SetIfChanged(rect.anchoredPosition(), screen * 0.5f, rect,
                          &RectTransform::SetAnchoredPosition);
    const Vector3 localScale(scale, scale, 1.0f);
    if (!(rect.localScale() == localScale)) {
        rect.SetLocalScale(localScale);
        wrote = true;
    }
    // The scan took this size from the old size delta, so it is refreshed before children are
    // sized from it.
    root.size = rect.sizeDelta();
    return wrote;
}

void LayoutPass::TakeGraphicChanges(CanvasTree& tree) {
    bool changed = false;
    ForEachUINode(tree.nodes(), [&changed](int, CanvasNode& node) {
        // The walk goes on after the first hit, so the other visited graphics have their dirty
        // state taken in the same pass.
        if (node.graphic && node.graphic->TakeDirty()) changed = true;
    });
    if (changed) tree.drawDirty = true;
}

// The horizontal axis is finished completely before the vertical one starts, since heights may
// depend on final widths.
void LayoutPass::RunControllers(CanvasTree& tree) {
    std::vector<CanvasNode>& nodes = tree.nodes();
    const std::vector<int>& groups = tree.groupNodes();
    LayoutContext context(tree);
    for (int axis = 0; axis < 2; ++axis) {
        // Children's wishes first, so each group sums finished ones.
        for (auto g = groups.rbegin(); g != groups.rend(); ++g) {
            nodes[static_cast<size_t>(*g)].layoutGroup->CalculateLayoutInput(context, *g, axis);
        }
        // Then sizes from the top: each node's size is final before its controllers run.
        ForEachUINode(nodes, [&](int i, CanvasNode& node) {
            // Read again from the RectTransform, because the parent's group may have just resized
            // this child.
            AxisOf(node.size, axis) = AxisOf(SizeInParent(nodes, node), axis);
            // The fitter goes before the group, so the group places its children inside the fitted
            // size.
            if (node.fitter) node.fitter->SetLayout(context, i, axis);
            if (node.layoutGroup) node.layoutGroup->SetLayout(context, i, axis);
        });
    }
}

void LayoutPass::Finish(CanvasTree& tree) {
    std::vector<CanvasNode>& nodes = tree.nodes();
    const bool worldSpace = tree.root().worldSpace();
    bool changed = false;
    ForEachUINode(nodes, [&](int, CanvasNode& node) {
        RectTransform& rect = *node.rect;
        const CanvasNode* parent =
            node.parent < 0 ? nullptr : &nodes[static_cast<size_t>(node.parent)];
        node.size = SizeInParent(nodes, node);
        const Rect localRect = LocalRect(node.size, rect.pivot());

        Vector3 local = rect.localPosition();
        if (parent) {
            const Vector2 wanted =
                AnchorReference(parent->localRect, rect) + rect.anchoredPosition();
            if (!Same(wanted, XY(local))) {
                // Only x and y follow from the anchors; a depth set by game code is kept.
                local = Vector3(wanted.x, wanted.y, local.z);
                rect.SetLocalPosition(local);
            }
        }
        // A world-space root keeps the default matrix, so canvas coordinates leave out its own
        // transform.
        Affine2D matrix;
        if (parent) {
            matrix =
                parent->matrix * Affine2D::FromTRS(local, rect.localRotation(), rect.localScale());
        } else if (!worldSpace) {
            matrix = Affine2D::FromTRS(local, rect.localRotation(), rect.localScale());
        }

        float alpha = parent ? parent->alpha : 1.0f;
        bool blocks = parent ? parent->blocksRaycasts : true;
        bool interactable = parent ? parent->interactable : true;
        if (const CanvasGroup* group = node.group) {
            if (group->ignoreParentGroups()) {
                alpha = 1.0f;
                blocks = true;
                interactable = true;
            }
            // Alpha multiplies down the tree: 0.5 inside 0.5 gives 0.25, or 0.5 if the inner group
            // ignores its parents.
            alpha *= group->alpha();
            blocks = blocks && group->blocksRaycasts();
            interactable = interactable && group->interactable();
        }
        // A node is clipped by its ancestors only; its own clipper affects just what it passes to
        // its children below.
        const bool clipped = parent && parent->childClipped;
        const Rect clip = clipped ? parent->childClip : Rect();

        // Testing laidOut makes a node's first layout count as a change even if its values equal
        // the defaults.
        changed = changed || !(localRect == node.localRect) || !(matrix == node.matrix) ||
                  alpha != node.alpha || clipped != node.clipped || !(clip == node.clip) ||
                  !node.laidOut;
        node.localRect = localRect;
        node.matrix = matrix;
        node.alpha = alpha;
        node.blocksRaycasts = blocks;
        node.interactable = interactable;
        node.clipped = clipped;
        node.clip = clip;
        if (node.clipper) {
            const Rect own = Bounds(matrix, localRect);
            // Nested clippers narrow each other, so a child never shows outside any clipping
            // ancestor.
            node.childClip = clipped ? Intersect(clip, own) : own;
            node.childClipped = true;
        } else {
            node.childClip = clip;
            node.childClipped = clipped;
        }
        node.laidOut = true;
        // Taken after the writes above, so the next scan does not mistake this pass's own changes
        // for moves made by game code.
        node.seen = RectState::Of(rect);

        if (node.selectable) node.selectable->SetGroupsAllowInteraction(interactable);
    });
    if (changed) tree.drawDirty = true;
}

}  // namespace engine
