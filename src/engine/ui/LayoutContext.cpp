/*
 * Merges the sizes wanted by a node's components and writes layout results back to its
 * RectTransform. The setters touch the transform only where a value differs, and they also update
 * the size stored in the node. Later steps read that stored size, for example a child group
 * measuring its height after its width was set, so both must change together.
 */
#include "engine/ui/LayoutContext.h"

#include <climits>

#include "engine/core/RectTransform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Axis.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {
namespace {

// Picks one size among a node's layout elements: the highest priority, then the largest value;
// negative values do not count.
struct Pick {
    float value = 0.0f;
    // The lowest priority lets the first non-negative offer win even with a value of 0. After
    // offers of 50 at priority 0 and 30 at priority 1 the value is 30; with no valid offer it
    // stays 0.
    int priority = INT_MIN;
    void Offer(float v, int p) {
        if (v < 0.0f) return;
        if (p > priority || (p == priority && v > value)) {
            value = v;
            priority = p;
        }
    }
};

}  // namespace

bool LayoutContext::TakesPart(int node) const {
    const CanvasNode& n = nodes_[node];
    // A UI node without a layout element takes part; only an element that asks to be ignored opts
    // out.
    return n.IsUI() && !(n.layoutElement && n.layoutElement->ignoreLayout());
}

int LayoutContext::LayoutChildCount(int node) const {
    int count = 0;
    // Counts through the same iteration the groups place with, so their indices run from 0 to this
    // count minus 1.
    ForEachLayoutChild(node, [&count](int) { ++count; });
    return count;
}

LayoutSizes LayoutContext::SizesOf(int node, int axis) const {
    const CanvasNode& n = nodes_[node];
    const ILayoutElement* sources[] = {n.graphicLayout, n.layoutGroup, n.layoutElement};
    // The three sizes are picked separately and may come from different components.
    Pick min, preferred, flexible;
    for (const ILayoutElement* source : sources) {
        if (!source) continue;
        const LayoutSizes s = source->GetLayoutSizes(axis, n.size);
        const int priority = source->layoutPriority();
        min.Offer(s.min, priority);
        preferred.Offer(s.preferred, priority);
        flexible.Offer(s.flexible, priority);
    }
    // A minimum of 80 from one component and a preferred 50 from another would conflict, so
    // preferred is raised to 80.
    return LayoutSizes{min.value, Mathf::Max(min.value, preferred.value), flexible.value};
}

void LayoutContext::SetChildAlongAxis(int child, int axis, float position, float size) {
    RectTransform& rect = *nodes_[child].rect;
    Vector2 sizeDelta = rect.sizeDelta();
    if (AxisOf(sizeDelta, axis) != size) {
        AxisOf(sizeDelta, axis) = size;
        rect.SetSizeDelta(sizeDelta);
    }
    // Runs after the size is written, because the position is worked out from sizeDelta.
    SetChildAlongAxis(child, axis, position);
}

void LayoutContext::SetChildAlongAxis(int child, int axis, float position) {
    RectTransform& rect = *nodes_[child].rect;
    // Both anchors move to the left edge, or to the top edge, which is 1 because anchors run
    // upwards.
    const float edge = axis == 0 ? 0.0f : 1.0f;
    Vector2 anchorMin = rect.anchorMin();
    Vector2 anchorMax = rect.anchorMax();
    if (AxisOf(anchorMin, axis) != edge) {
        AxisOf(anchorMin, axis) = edge;
        rect.SetAnchorMin(anchorMin);
    }
    if (AxisOf(anchorMax, axis) != edge) {
        AxisOf(anchorMax, axis) = edge;
        rect.SetAnchorMax(anchorMax);
    }
    // With the anchors together, sizeDelta is the child's full size.
    const float size = AxisOf(rect.sizeDelta(), axis);
    // The anchored position refers to the pivot. Position 10, size 100 and pivot 0.5 give 60 on x
    // and -60 on y.
    const float pivot = AxisOf(rect.pivot(), axis);
    // x runs right from the left edge; y runs down from the top edge.
    const float anchored = axis == 0 ? position + size * pivot : -position - size * (1.0f - pivot);
    Vector2 anchoredPosition = rect.anchoredPosition();
    if (AxisOf(anchoredPosition, axis) != anchored) {
        AxisOf(anchoredPosition, axis) = anchored;
        rect.SetAnchoredPosition(anchoredPosition);
    }
    AxisOf(nodes_[child].size, axis) = size;
}

void LayoutContext::SetSize(int node, int axis, float size) {
    CanvasNode& n = nodes_[node];
    RectTransform& rect = *n.rect;
    // A root has no parent to stretch with, so its sizeDelta is the size itself.
    const float parentSize = n.parent < 0 ? 0.0f : AxisOf(nodes_[n.parent].size, axis);
    const float anchorSpan = AxisOf(rect.anchorMax(), axis) - AxisOf(rect.anchorMin(), axis);
    Vector2 sizeDelta = rect.sizeDelta();
    // Keeps the anchors and takes off the part they already supply: a size of 250 in a parent of
    // 400 with a span of 0.5 needs a delta of 50.
    const float delta = size - parentSize * anchorSpan;
    if (AxisOf(sizeDelta, axis) != delta) {
        AxisOf(sizeDelta, axis) = delta;
        rect.SetSizeDelta(sizeDelta);
    }
    AxisOf(n.size, axis) = size;
}

}  // namespace engine
