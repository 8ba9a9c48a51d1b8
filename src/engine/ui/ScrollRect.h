// Scroll views: dragging moves the content inside the viewport (the scroll rect's own rectangle
// when none is set) along the enabled axes. The content is kept inside the viewport: elastic
// movement lets it be pulled past the edges and springs it back, clamped movement stops it at
// the edges, unrestricted does neither. With inertia it glides on after a drag and slows down.
// normalizedPosition is 0..1 per axis (0 left or bottom). Every change raises onValueChanged.
#pragma once

#include "engine/assets/FieldSet.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/ui/Event.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class ScrollRect : public UIBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
    QV_TYPE(ScrollRect)

public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    static void DescribeFields(FieldSet<ScrollRect>& f);

    Event<Vector2> onValueChanged;

    RectTransform* content() const { return content_.get(); }
    void SetContent(RectTransform* content) { content_ = content; }
    RectTransform* viewport() const { return viewport_.get(); }
    void SetViewport(RectTransform* viewport) { viewport_ = viewport; }
    bool horizontal() const { return horizontal_; }
    void SetHorizontal(bool value) { horizontal_ = value; }
    bool vertical() const { return vertical_; }
    void SetVertical(bool value) { vertical_ = value; }
    MovementType movementType() const { return movementType_; }
    void SetMovementType(MovementType type) { movementType_ = type; }
    float elasticity() const { return elasticity_; }
    void SetElasticity(float value) { elasticity_ = value; }
    bool inertia() const { return inertia_; }
    void SetInertia(bool value) { inertia_ = value; }
    float decelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float value) { decelerationRate_ = value; }

    const Vector2& velocity() const { return velocity_; }
    void SetVelocity(const Vector2& velocity) { velocity_ = velocity; }
    void StopMovement() { velocity_ = Vector2::zero; }
    bool dragging() const { return dragging_; }

    Vector2 normalizedPosition();
    void SetNormalizedPosition(const Vector2& position);
    float horizontalNormalizedPosition() { return NormalizedPosition(0); }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    float verticalNormalizedPosition() { return NormalizedPosition(1); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

    void LateUpdate() override;
    void AttachTo(CanvasNode&) override {}

protected:
    void OnDisable() override;

private:
    struct Bounds2D {
        Vector2 min;
        Vector2 max;
        Vector2 size() const { return max - min; }
        friend bool operator==(const Bounds2D&, const Bounds2D&) = default;
    };

    RectTransform& viewRect() const;
    void UpdateBounds();
    // How far the content must move so it no longer leaves the viewport after moving `delta`.
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    float NormalizedPosition(int axis);
    void SetNormalizedPosition(float value, int axis);
    Vector2 LocalCursor(Vector2 screenPoint) const;

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movementType_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;

    Vector2 velocity_;
    bool dragging_ = false;
    Vector2 pointerStart_;
    Vector2 contentStart_;
    Bounds2D viewBounds_;
    Bounds2D contentBounds_;
    Bounds2D prevViewBounds_;
    Bounds2D prevContentBounds_;
    Vector2 prevPosition_;
    bool hasPrevious_ = false;
};

}  // namespace engine
