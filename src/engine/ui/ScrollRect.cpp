/*
 * Scrolls a content rectangle inside a view by drag, by inertia and by a normalized position. Both
 * rectangles are measured in the view's local space by UpdateBounds, and the other calculations
 * read those stored bounds, so they must be refreshed after anything moves. Dragging places the
 * content directly from the pointer, while LateUpdate springs it back or lets it glide when no
 * drag is on. LateUpdate also derives the velocity from movement between frames and announces
 * changes to listeners.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Axis.h"
#include "engine/ui/UISystem.h"

namespace engine {

QV_REGISTER_TYPE(ScrollRect, UIBehaviour);
QV_TEMPLATE_FIELDS(ScrollRect);

namespace {
// How far content pulled `overStretching` past an edge of a `viewSize` long view is shown
// moved: less and less the further it is pulled.
float RubberDelta(float overStretching, float viewSize) {
    // Pulling 100 past the edge of a view 100 long shows about 35.5, since 1 - 1 / 1.55 is about
    // 0.355. The result approaches the view's size but never reaches it.
    return (1.0f - 1.0f / (Mathf::Abs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           Mathf::Sign(overStretching);
}

bool Same(Vector2 a, Vector2 b) {
    return a.x == b.x && a.y == b.y;
}
}  // namespace

void ScrollRect::DescribeFields(FieldSet<ScrollRect>& f) {
    using S = ScrollRect;
    f("content", &S::content_)("viewport", &S::viewport_)("horizontal", &S::horizontal_)(
        "vertical", &S::vertical_)("movementType", &S::movementType_)(
        "elasticity", &S::elasticity_)("inertia", &S::inertia_)("decelerationRate",
                                                                &S::decelerationRate_);
}

RectTransform& ScrollRect::viewRect() const {
    // Without a viewport the object's own rectangle serves as the view.
    RectTransform* view = viewport_.get();
    return view ? *view : rectTransform();
}

Vector2 ScrollRect::LocalCursor(Vector2 screenPoint) const {
    const Vector3 local =
        viewRect().InverseTransformPoint(Vector3(screenPoint.x, screenPoint.y, 0.0f));
    return Vector2(local.x, local.y);
}

void ScrollRect::UpdateBounds() {
    const RectTransform& view = viewRect();
    const Rect viewLocal = view.rect();
    viewBounds_ = Bounds2D{viewLocal.min(), viewLocal.max()};
    RectTransform* content = content_.get();
    if (!content) {
        contentBounds_ = Bounds2D{};
        return;
    }
    const Rect r = content->rect();
    const Vector2 corners[4] = {
        {r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
    // Starting from the infinities lets the first corner set both limits.
    Vector2 min(Mathf::Infinity, Mathf::Infinity);
    Vector2 max(Mathf::NegativeInfinity, Mathf::NegativeInfinity);
    for (const Vector2& corner : corners) {
        // Going through world space takes in the content's own rotation and scale, so the bounds
        // box may be larger than its rectangle.
        const Vector3 world = content->TransformPoint(Vector3(corner.x, corner.y, 0.0f));
        const Vector3 local = view.InverseTransformPoint(world);
        min = Vector2::Min(min, Vector2(local.x, local.y));
        max = Vector2::Max(max, Vector2(local.x, local.y));
    }
    // Content smaller than the view counts as the view's size, placed by the content's pivot.
    Vector2 size = max - min;
    Vector2 center = (min + max) * 0.5f;
    const Vector2 excess = viewBounds_.size() - size;
    for (int axis = 0; axis < 2; ++axis) {
        if (AxisOf(excess, axis) <= 0.0f) continue;
        // With a view from -50 to 50 and content from -10 to 50 with pivot 1, the excess is 40 and
        // the centre moves from 20 to 0, so the padded box matches the view.
        AxisOf(center, axis) -= AxisOf(excess, axis) * (AxisOf(content->pivot(), axis) - 0.5f);
        AxisOf(size, axis) = AxisOf(viewBounds_.size(), axis);
    }
    contentBounds_ = Bounds2D{center - size * 0.5f, center + size * 0.5f};
}

// Finds the shift that would bring the content back to the view's edges if it were first moved by
// delta, so a move can be tested before it is made. A view from 0 to 100 and content from 10 to
// 310 give -10 in x.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType_ == MovementType::Unrestricted) return offset;
    const Vector2 min = contentBounds_.min + delta;
    const Vector2 max = contentBounds_.max + delta;
    if (horizontal_) {
        const float maxOffset = viewBounds_.max.x - max.x;
        const float minOffset = viewBounds_.min.x - min.x;
        if (minOffset < -0.001f) {
            offset.x = minOffset;
        } else if (maxOffset > 0.001f) {
            offset.x = maxOffset;
        }
    }
    if (vertical_) {
        const float maxOffset = viewBounds_.max.y - max.y;
        const float minOffset = viewBounds_.min.y - min.y;
        if (maxOffset > 0.001f) {
            offset.y = maxOffset;
        } else if (minOffset < -0.001f) {
            offset.y = minOffset;
        }
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform& content = *content_;
    const Vector2 current = content.anchoredPosition();
    // An axis that may not scroll keeps its present value, whatever the caller worked out for it.
    if (!horizontal_) position.x = current.x;
    if (!vertical_) position.y = current.y;
    if (Same(position, current)) return;
    content.SetAnchoredPosition(position);
    UpdateBounds();
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    // Pressing stops a glide at once, even if no drag follows.
    velocity_ = Vector2::zero;
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (!IsActive() || !content_) return;
    UpdateBounds();
    // Both starting points are kept for the whole drag. OnDrag works from them each time instead
    // of adding up steps, so held-back movement is not lost and the content stays tied to the
    // pointer.
    pointerStart_ = LocalCursor(eventData.position);
    contentStart_ = content_->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging_ || !IsActive() || !content_) return;
    UpdateBounds();
    Vector2 position = contentStart_ + (LocalCursor(eventData.position) - pointerStart_);
    const Vector2 offset = CalculateOffset(position - content_->anchoredPosition());
    // This puts the content exactly at the edge, which is the final answer for clamped movement.
    position += offset;
    if (movementType_ == MovementType::Elastic) {
        // Elastic movement gives part of the pull back: an offset of -100 in a view 100 wide
        // leaves the content about 35.5 past the edge.
        if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, viewBounds_.size().x);
        if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, viewBounds_.size().y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging_ = false;
}

void ScrollRect::OnDisable() {
    UIBehaviour::OnDisable();
    // A drag cut short by disabling must not resume when the component is enabled again.
    dragging_ = false;
    velocity_ = Vector2::zero;
}

void ScrollRect::LateUpdate() {
    RectTransform* content = content_.get();
    if (!content) return;
    UpdateBounds();
    // Unscaled time keeps scrolling independent of the game's time scale.
    const float dt = Time::unscaledDeltaTime();
    const Vector2 offset = CalculateOffset(Vector2::zero);
    if (!dragging_ && (!Same(offset, Vector2::zero) || !Same(velocity_, Vector2::zero))) {
        Vector2 position = content->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& speed = AxisOf(velocity_, axis);
            float& p = AxisOf(position, axis);
            if (movementType_ == MovementType::Elastic && AxisOf(offset, axis) != 0.0f) {
                // The target is the present position plus the remaining overshoot, and the speed
                // carries over between frames in velocity_.
                p = Mathf::SmoothDamp(p, p + AxisOf(offset, axis), speed, elasticity_,
                                      Mathf::Infinity, dt);
                if (Mathf::Abs(speed) < 1.0f) speed = 0.0f;
            } else if (inertia_) {
                // The rate is the share of speed left after one second, so two half-second steps
                // slow it as much as one full step.
                speed *= std::pow(decelerationRate_, dt);
                // Slow movement is cut to zero, so the glide ends instead of creeping on.
                if (Mathf::Abs(speed) < 1.0f) speed = 0.0f;
                p += speed * dt;
            } else {
                speed = 0.0f;
            }
        }
        if (movementType_ == MovementType::Clamped) {
            // Tested against the position not yet written, so a glide stops at the edge without
            // first showing past it.
            position += CalculateOffset(position - content->anchoredPosition());
        }
        SetContentAnchoredPosition(position);
    }
    // The check on dt avoids a division by zero in a frame where no time passes.
    if (dragging_ && inertia_ && dt > 0.0f) {
        const Vector2 moved = (content->anchoredPosition() - prevPosition_) / dt;
        // Blending smooths uneven pointer input: at a dt of 0.02 the new speed counts for a fifth.
        velocity_ = Vector2::Lerp(velocity_, moved, dt * 10.0f);
    }
    const bool changed = !(viewBounds_ == prevViewBounds_) ||
                         !(contentBounds_ == prevContentBounds_) ||
                         !Same(content->anchoredPosition(), prevPosition_);
    // The first update has nothing to compare with, so it only records the state.
    const bool announce = hasPrevious_ && changed;
    // Saved before the listeners run, so content moved by a listener is noticed in the next
    // update.
    prevViewBounds_ = viewBounds_;
    prevContentBounds_ = contentBounds_;
    prevPosition_ = content->anchoredPosition();
    hasPrevious_ = true;
    if (announce) onValueChanged.Invoke(normalizedPosition());
}

Vector2 ScrollRect::normalizedPosition() {
    return Vector2(NormalizedPosition(0), NormalizedPosition(1));
}

void ScrollRect::SetNormalizedPosition(const Vector2& position) {
    SetNormalizedPosition(position.x, 0);
    SetNormalizedPosition(position.y, 1);
}

float ScrollRect::NormalizedPosition(int axis) {
    UpdateBounds();
    const float contentSize = AxisOf(contentBounds_.size(), axis);
    const float viewSize = AxisOf(viewBounds_.size(), axis);
    const float viewMin = AxisOf(viewBounds_.min, axis);
    const float contentMin = AxisOf(contentBounds_.min, axis);
    if (contentSize <= viewSize || Mathf::Approximately(contentSize, viewSize)) {
        // Content that fits has no scroll range, and dividing by it would fail, so the answer is
        // one end or the other.
        return viewMin > contentMin ? 1.0f : 0.0f;
    }
    // A view from 0 to 100 over content from -50 to 250 gives 50 / 200 = 0.25.
    return (viewMin - contentMin) / (contentSize - viewSize);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* content = content_.get();
    if (!content) return;
    // The content's size may come from this frame's layout.
    UISystem::Get().UpdateLayout();
    UpdateBounds();
    const float hidden = AxisOf(contentBounds_.size(), axis) - AxisOf(viewBounds_.size(), axis);
    // The inverse of NormalizedPosition: 0.25 of 200 hidden units puts the content's lower edge 50
    // below the view's.
    const float wantedMin = AxisOf(viewBounds_.min, axis) - value * hidden;
    const float delta = wantedMin - AxisOf(contentBounds_.min, axis);
    if (Mathf::Abs(delta) <= 0.01f) return;
    Vector2 anchored = content->anchoredPosition();
    AxisOf(anchored, axis) += delta;
    content->SetAnchoredPosition(anchored);
    // Leftover speed would carry the content away from the position just set.
    AxisOf(velocity_, axis) = 0.0f;
    UpdateBounds();
}

}  // namespace engine
