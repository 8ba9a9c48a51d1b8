// Rect transforms: the placement of UI objects as a rectangle inside the parent's rectangle,
// through anchors (fractions of the parent rectangle), a pivot, an anchored position and a size
// delta. The rectangle is in local units, relative to the pivot.
#pragma once

#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class RectTransform : public Transform {
    QV_TYPE(RectTransform)

public:
    RectTransform() = default;

    const Vector2& anchorMin() const { return anchorMin_; }
    const Vector2& anchorMax() const { return anchorMax_; }
    const Vector2& pivot() const { return pivot_; }
    const Vector2& anchoredPosition() const { return anchoredPosition_; }
    const Vector2& sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(const Vector2& v);
    void SetAnchorMax(const Vector2& v);
    void SetPivot(const Vector2& v);
    void SetAnchoredPosition(const Vector2& v);
    void SetSizeDelta(const Vector2& v);
    // Sets the size along an axis (0 horizontal, 1 vertical) as the classic engine does: the
    // size delta becomes what gives that size with the current anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);

    // The rectangle in local space: size from the parent's rectangle and the anchors.
    Rect rect() const;
    // Re-derives the local position from the anchored position and the parent's rectangle;
    // the canvas layout runs this top-down every frame so parents resized this frame hold.
    void ApplyAnchors();

private:
    Vector2 ParentSize() const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_{0.0f, 0.0f};
    Vector2 sizeDelta_{100.0f, 100.0f};
};

}  // namespace engine
