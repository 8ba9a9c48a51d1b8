/*
 * Keeps a number within its limits and mirrors it in the anchors of a fill and a handle. Pointer
 * input runs the other way: UpdateDrag turns a screen point into a fraction of the track,
 * SetNormalizedValue turns that into a value, and Set clamps, stores, redraws and notifies.
 * Changing a limit or the rounding passes the current value through Set again.
 */
#include "engine/ui/Slider.h"

#include "engine/math/Mathf.h"
#include "engine/ui/Axis.h"
#include "engine/ui/Image.h"

namespace engine {

QV_REGISTER_TYPE(Slider, Selectable);
QV_TEMPLATE_FIELDS(Slider);

namespace {
// The parent rectangle a fill or handle moves in, unless it is the slider's own.
RectTransform* ContainerOf(RectTransform* rect, const RectTransform& own) {
    // The result is also null when the parent is not a RectTransform, and callers then leave that
    // part alone. The slider's own rectangle is refused because setting its anchors would move the
    // whole slider.
    if (!rect || rect == &own) return nullptr;
    return dynamic_cast<RectTransform*>(rect->parent());
}

Vector2 LocalPoint(const RectTransform& rect, Vector2 screenPoint) {
    const Vector3 local = rect.InverseTransformPoint(Vector3(screenPoint.x, screenPoint.y, 0.0f));
    return Vector2(local.x, local.y);
}

void SetAnchors(RectTransform& rect, const Vector2& min, const Vector2& max) {
    if (!(rect.anchorMin() == min)) rect.SetAnchorMin(min);
    if (!(rect.anchorMax() == max)) rect.SetAnchorMax(max);
}
}  // namespace

void Slider::DescribeFields(FieldSet<Slider>& f) {
    f("fillRect", &Slider::fillRect_)("handleRect", &Slider::handleRect_)(
        "direction", &Slider::direction_)("minValue", &Slider::minValue_)(
        "maxValue", &Slider::maxValue_)("wholeNumbers", &Slider::wholeNumbers_)("value",
                                                                                &Slider::value_);
}

float Slider::ClampValue(float value) const {
    float v = Mathf::Clamp(value, minValue_, maxValue_);
    if (wholeNumbers_) v = Mathf::Round(v);
    return v;
}

void Slider::Set(float value, bool sendCallback) {
    const float next = ClampValue(value);
    if (value_ == next) return;
    // Value and visuals are updated before the callback, so a listener that reads the slider sees
    // the new state.
    value_ = next;
    UpdateVisuals();
    if (sendCallback) onValueChanged.Invoke(next);
}

float Slider::normalizedValue() const {
    if (Mathf::Approximately(minValue_, maxValue_)) return 0.0f;
    return Mathf::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::SetNormalizedValue(float value) {
    SetValue(Mathf::Lerp(minValue_, maxValue_, value));
}

void Slider::SetMinValue(float value) {
    if (minValue_ == value) return;
    minValue_ = value;
    Set(value_, true);
    // Set returns early when the value still fits, yet its fraction has changed: 5 in 0..10 sits
    // at 0.5, but at about 0.17 once the minimum is 4.
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    if (maxValue_ == value) return;
    maxValue_ = value;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool value) {
    if (wholeNumbers_ == value) return;
    wholeNumbers_ = value;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetDirection(Direction direction) {
    if (direction_ == direction) return;
    direction_ = direction;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect) {
    fillRect_ = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    handleRect_ = rect;
    UpdateVisuals();
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Brings the stored value into range without notifying listeners.
    Set(value_, false);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const RectTransform& own = rectTransform();
    const int a = axis();
    const float nv = normalizedValue();
    if (RectTransform* fill = fillRect_.get(); fill && ContainerOf(fill, own)) {
        Vector2 min = Vector2::zero;
        Vector2 max = Vector2::one;
        Image* image = fill->GetComponent<Image>();
        // A filled image shows the value by its fill amount, so its rectangle keeps the full 0..1
        // anchors. Otherwise the anchors show it: at 0.25 a normal fill spans 0..0.25 and a
        // reversed one 0.75..1.
        if (image && image->type() == Image::Type::Filled) {
            image->SetFillAmount(nv);
        } else if (reversed()) {
            AxisOf(min, a) = 1.0f - nv;
        } else {
            AxisOf(max, a) = nv;
        }
        SetAnchors(*fill, min, max);
    }
    if (RectTransform* handle = handleRect_.get(); handle && ContainerOf(handle, own)) {
        Vector2 min = Vector2::zero;
        Vector2 max = Vector2::one;
        // Equal anchors pin the handle to one point along the axis while it still spans the other.
        AxisOf(min, a) = AxisOf(max, a) = reversed() ? 1.0f - nv : nv;
        SetAnchors(*handle, min, max);
    }
}

void Slider::UpdateDrag(Vector2 screenPoint) {
    const RectTransform& own = rectTransform();
    RectTransform* area = ContainerOf(handleRect_.get(), own);
    if (!area) area = ContainerOf(fillRect_.get(), own);
    if (!area) return;
    const int a = axis();
    const Rect rect = area->rect();
    const float length = AxisOf(rect.size(), a);
    if (length <= 0.0f) return;
    const Vector2 local = LocalPoint(*area, screenPoint) - rect.position() - offset_;
    // 50 along a length of 200 gives 0.25, or 0.75 when reversed. Clamping holds the value at an
    // end when the pointer leaves the track.
    const float v = Mathf::Clamp01(AxisOf(local, a) / length);
    SetNormalizedValue(reversed() ? 1.0f - v : v);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    if (!MayDrag()) return;
    Selectable::OnPointerDown(eventData);
    // Cleared first, so the offset of an earlier grab can't shift a press on the track.
    offset_ = Vector2::zero;
    RectTransform* handle = handleRect_.get();
    if (handle && ContainerOf(handle, rectTransform())) {
        const Vector2 local = LocalPoint(*handle, eventData.pressPosition);
        // Grabbing the handle leaves the value as it is until a drag follows.
        if (handle->rect().Contains(local)) {
            offset_ = local;
            return;
        }
    }
    UpdateDrag(eventData.position);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (!MayDrag()) return;
    UpdateDrag(eventData.position);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    // Lets a drag begin without the pointer first travelling the threshold distance, so small
    // moves count.
    eventData.useDragThreshold = false;
}

}  // namespace engine
