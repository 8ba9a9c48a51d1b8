/*
 * Reads a transform's local placement into a plain value and writes such a value onto a transform.
 * The dynamic type of the transform, not a flag in the value, decides whether the rect members
 * take part.
 */
#include "engine/assets/Placement.h"

#include "engine/core/RectTransform.h"

namespace engine {

Placement Placement::Of(const Transform& transform) {
    Placement p;
    p.position = transform.localPosition();
    p.rotation = transform.localRotation();
    p.scale = transform.localScale();
    // For a plain transform the rect members keep their defaults, which ApplyTo would then set if
    // it were given a RectTransform.
    if (const auto* rect = dynamic_cast<const RectTransform*>(&transform)) {
        p.anchorMin = rect->anchorMin();
        p.anchorMax = rect->anchorMax();
        p.pivot = rect->pivot();
        p.anchoredPosition = rect->anchoredPosition();
        p.sizeDelta = rect->sizeDelta();
    }
    return p;
}

void Placement::ApplyTo(Transform& transform) const {
    transform.SetLocalPosition(position);
    transform.SetLocalRotation(rotation);
    transform.SetLocalScale(scale);
    if (auto* rect = dynamic_cast<RectTransform*>(&transform)) {
        rect->SetAnchorMin(anchorMin);
        rect->SetAnchorMax(anchorMax);
        rect->SetPivot(pivot);
        rect->SetSizeDelta(sizeDelta);
        rect->SetAnchoredPosition(anchoredPosition);
    }
}

}  // namespace engine
