/*
 * Turns anchors, pivot, anchored position and size delta into a rectangle and a local position.
 * Each setter stores its value and then calls ApplyAnchors, which moves this transform only;
 * children keep their local positions until ApplyAnchors runs on them. Sizes are not cached:
 * rect() works them out through the chain of parent rects on each call.
 */
#include "engine/core/RectTransform.h"

#include "engine/core/GameObject.h"

namespace engine {

QV_REGISTER_TYPE(RectTransform, Transform);

void RectTransform::SetAnchorMin(const Vector2& v) {
    anchorMin_ = v;
    ApplyAnchors();
}
void RectTransform::SetAnchorMax(const Vector2& v) {
    anchorMax_ = v;
    ApplyAnchors();
}
void RectTransform::SetPivot(const Vector2& v) {
    pivot_ = v;
    ApplyAnchors();
}
void RectTransform::SetAnchoredPosition(const Vector2& v) {
    anchoredPosition_ = v;
    ApplyAnchors();
}
void RectTransform::SetSizeDelta(const Vector2& v) {
    sizeDelta_ = v;
    ApplyAnchors();
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    const Vector2 parent = ParentSize();
    if (axis == 0) {
        // With a parent 200 wide, anchors at 0.25 and 0.75 and a wanted size of 150, the delta is
        // 150 - 200 * 0.5 = 50, and rect() gives back 100 + 50 = 150.
        sizeDelta_.x = size - parent.x * (anchorMax_.x - anchorMin_.x);
    } else {
        sizeDelta_.y = size - parent.y * (anchorMax_.y - anchorMin_.y);
    }
    ApplyAnchors();
}

Vector2 RectTransform::ParentSize() const {
    const auto* parentRect = dynamic_cast<const RectTransform*>(parent());
    // Without a rect parent the anchors span nothing, so the size delta alone is the size.
    return parentRect ? parentRect->rect().size() : Vector2(0.0f, 0.0f);
}

Rect RectTransform::rect() const {
    const Vector2 parent = ParentSize();
    const float w = parent.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x;
    const float h = parent.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y;
    // Puts the pivot at the local origin: a width of 100 with pivot 0.5 runs from -50 to 50.
    return Rect(-pivot_.x * w, -pivot_.y * h, w, h);
}

void RectTransform::ApplyAnchors() {
    const auto* parentRect = dynamic_cast<const RectTransform*>(parent());
    if (!parentRect) {
        SetLocalPosition(Vector3(anchoredPosition_.x, anchoredPosition_.y, localPosition().z));
        return;
    }
    // For a parent 200 wide with a centred pivot, p.x is -100. Both anchors at 0.5 and an anchored
    // x of 10 then give -100 + 200 * 0.5 + 10 = 10.
    const Rect p = parentRect->rect();
    // The pivot sits at the anchored position from the point of the anchor box that lies at the
    // pivot's fraction of it.
    const float x = p.x + p.width * (anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x) +
                    anchoredPosition_.x;
    const float y = p.y + p.height * (anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y) +
                    anchoredPosition_.y;
    SetLocalPosition(Vector3(x, y, localPosition().z));
}

}  // namespace engine
