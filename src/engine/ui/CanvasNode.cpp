/*
 * Takes a snapshot of a RectTransform's placement and compares two snapshots in separate halves,
 * size and place, so that a change in one can be told from a change in the other.
 */
#include "engine/ui/CanvasNode.h"

#include "engine/core/RectTransform.h"

namespace engine {
namespace {
// Compares exactly, without a tolerance, so even a tiny change counts.
bool Same(Vector2 a, Vector2 b) {
    return a.x == b.x && a.y == b.y;
}
}  // namespace

RectState RectState::Of(const RectTransform& rect) {
    // Depth is dropped here, so a change of local z alone does not show in the local field.
    const Vector3& p = rect.localPosition();
    return RectState{
        Vector2(p.x, p.y), rect.anchoredPosition(), rect.anchorMin(),  rect.anchorMax(),
        rect.pivot(),      rect.sizeDelta(),        rect.localScale(), rect.localRotation()};
}

bool RectState::SameSize(const RectState& o) const {
    return Same(anchorMin, o.anchorMin) && Same(anchorMax, o.anchorMax) && Same(pivot, o.pivot) &&
           Same(sizeDelta, o.sizeDelta);
}

bool RectState::SamePlace(const RectState& o) const {
    return Same(local, o.local) && Same(anchored, o.anchored) && scale.x == o.scale.x &&
           scale.y == o.scale.y && scale.z == o.scale.z && rotation.x == o.rotation.x &&
           rotation.y == o.rotation.y && rotation.z == o.rotation.z && rotation.w == o.rotation.w;
}

}  // namespace engine
