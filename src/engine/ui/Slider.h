// Sliders: a value between minValue and maxValue (whole numbers when asked) shown by a fill
// rectangle stretched to the value (or a filled image's fillAmount) and a handle placed at it.
// Pressing or dragging on the slider sets the value from the pointer; a press on the handle
// keeps the handle's offset to the pointer. Changes raise onValueChanged.
#pragma once

#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/ui/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
    QV_TYPE(Slider)

public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    static void DescribeFields(FieldSet<Slider>& f);

    Event<float> onValueChanged;

    float value() const { return value_; }
    // Clamps (and rounds for whole numbers); raises onValueChanged when the value changes.
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float normalizedValue() const;
    void SetNormalizedValue(float value);

    float minValue() const { return minValue_; }
    void SetMinValue(float value);
    float maxValue() const { return maxValue_; }
    void SetMaxValue(float value);
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool value);
    Direction direction() const { return direction_; }
    void SetDirection(Direction direction);

    RectTransform* fillRect() const { return fillRect_.get(); }
    void SetFillRect(RectTransform* rect);
    RectTransform* handleRect() const { return handleRect_.get(); }
    void SetHandleRect(RectTransform* rect);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

protected:
    void OnEnable() override;

private:
    void Set(float value, bool sendCallback);
    float ClampValue(float value) const;
    void UpdateVisuals();
    void UpdateDrag(Vector2 screenPoint);
    int axis() const {
        return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
    }
    bool reversed() const {
        return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
    }
    bool MayDrag() const { return IsActive() && IsInteractable(); }

    Ref<RectTransform> fillRect_;
    Ref<RectTransform> handleRect_;
    Direction direction_ = Direction::LeftToRight;
    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
    // The pointer's offset from the handle's pivot when a press landed on the handle.
    Vector2 offset_;
};

}  // namespace engine
