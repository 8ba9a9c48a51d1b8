/*
 * Turns pointer events into a handle position, which FixedUpdate then reads back as the steering
 * value. The handle's local position is thus the state shared between dragging and reporting, and
 * fingerId decides whose events count. Awake finds the parts and Start records the ring's rest
 * position, which RestJoystick needs later. Ring and handle are moved through MoveLocal, which
 * keeps the transform and the canvas layout in agreement.
 */
#include "battle/control/Joystick.h"

#include "core/services/EventCenter.h"
#include "engine/assets/FieldSet.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"

QV_REGISTER_TYPE(Joystick, engine::Component);
QV_TEMPLATE_FIELDS(Joystick);

namespace {

// The local position of `target` as the canvas lays it out: a rect transform that is hidden,
// or was just moved to another parent, may not have been laid out yet.
engine::Vector3 LaidOutLocal(engine::Transform& target) {
    // Applying the anchors first makes the position read below current, even for a hidden rect.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&target)) rect->ApplyAnchors();
    return target.localPosition();
}

// Moves `target` to `local`. A rect transform's anchored position moves with it, so the canvas
// layout keeps the move also in the frame the object is shown.
void MoveLocal(engine::Transform& target, const engine::Vector3& local) {
    // The shift has to be measured before the move, while the old place can still be read. With a
    // laid-out position of (100, 50) and a goal of (130, 40) it is (30, -10), so an anchored
    // position of (10, 20) becomes (40, 10).
    const engine::Vector3 shift = local - LaidOutLocal(target);
    target.SetLocalPosition(local);
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&target)) {
        rect->SetAnchoredPosition(rect->anchoredPosition() + engine::Vector2(shift.x, shift.y));
    }
}

}  // namespace

void Joystick::DescribeFields(engine::FieldSet<Joystick>& f) {
    f("maxRadius", &Joystick::maxRadius)("activatedAxis", &Joystick::activatedAxis)(
        "dynamic", &Joystick::dynamic)("showDirectionArrow", &Joystick::showDirectionArrow)(
        "handle", &Joystick::handle)("backGround", &Joystick::backGround)(
        "directionArrow", &Joystick::directionArrow);
}

void Joystick::Awake() {
    InitJoystick();
}

void Joystick::Start() {
    if (backGround) backGroundOriginLocalPostion = LaidOutLocal(*backGround);
}

void Joystick::SetIsDynamic(bool value) {
    // An unchanged value must not reach ConfigJoystick, which would take the ring's present place
    // as its rest position.
    if (dynamic == value) return;
    dynamic = value;
    ConfigJoystick();
}

void Joystick::ConfigJoystick() {
    if (!dynamic && backGround) backGroundOriginLocalPostion = LaidOutLocal(*backGround);
}

void Joystick::InitJoystick() {
    if (!backGround) backGround = transform().Find("BackGround");
    // Handle and arrow are looked up under the ring, so without it the search ends here.
    // References already set by the template are kept.
    if (!backGround) return;
    if (!handle) handle = backGround->Find("Handle");
    if (!directionArrow) directionArrow = backGround->Find("Direction");
}

void Joystick::RestJoystick() {
    if (backGround) MoveLocal(*backGround, backGroundOriginLocalPostion);
    if (handle) MoveLocal(*handle, engine::Vector3::zero);
    if (directionArrow) directionArrow->gameObject().SetActive(false);
    // Frees the joystick for the next press; until then IsDraging makes OnPointerDown turn every
    // pointer away.
    fingerId = kNoFinger;
}

void Joystick::OnPointerDown(engine::PointerEventData& eventData) {
    // A second finger is ignored while one is tracked. Id -1 still passes, -2 and lower do not.
    if (eventData.pointerId < kLowestPointerId || IsDraging()) return;
    if (backGround) backGround->gameObject().SetActive(true);
    fingerId = eventData.pointerId;
    pointerDownPosition = {eventData.position.x, eventData.position.y, 0};
    // A screen-space canvas is placed in screen pixels, so the press point is a world point at
    // the ring's own depth.
    if (dynamic && backGround) {
        pointerDownPosition.z = backGround->position().z;
        const engine::Transform* parent = backGround->parent();
        // The press is a world point but MoveLocal expects the parent's space; without a parent
        // the two are the same.
        MoveLocal(*backGround, parent ? parent->InverseTransformPoint(pointerDownPosition)
                                      : pointerDownPosition);
    }
    // Listeners run after the finger is stored and the ring is placed, so they find the joystick
    // already in its pressed state.
    OnPointerDownEvent.Invoke(eventData.position);
    EventCenter::Broadcast(GameEventType::JOYSTICK_SHOW, {});
}

void Joystick::OnDrag(engine::PointerEventData& eventData) {
    if (eventData.pointerId != fingerId) return;
    // Dividing by the canvas scale turns screen pixels into the canvas units of maxRadius. A drag
    // from (200, 200) to (260, 280) at scale 2 gives (30, 40), length 50. Clamped to 38 along
    // (0.6, 0.8), the handle lands on (22.8, 30.4).
    const engine::Vector2 d =
        (eventData.position - engine::Vector2(pointerDownPosition.x, pointerDownPosition.y)) /
        CanvasScale();
    const float r = engine::Mathf::Clamp(d.magnitude(), 0.0f, maxRadius);
    const engine::Vector2 n = d.normalized();
    // The locked axis is zeroed after clamping, so a slanted drag on a single-axis joystick moves
    // the handle only by its share along that axis.
    const float x = activatedAxis != Direction::Vertical ? n.x * r : 0;
    const float y = activatedAxis != Direction::Horizontal ? n.y * r : 0;
    if (handle) MoveLocal(*handle, {x, y, 0});
    if (!showDirectionArrow || !directionArrow) return;
    if (!directionArrow->gameObject().activeSelf()) directionArrow->gameObject().SetActive(true);
    const float angle = engine::Vector2::Angle(engine::Vector2::right, {x, y});
    // Angle has no sign, so y supplies it: a handle at (22.8, 30.4) turns the arrow to about 53
    // degrees, one at (22.8, -30.4) to about -53.
    directionArrow->SetLocalEulerAngles({0, 0, y > 0 ? angle : -angle});
}

void Joystick::OnPointerUp(engine::PointerEventData& eventData) {
    if (eventData.pointerId != fingerId) return;
    if (backGround) backGround->gameObject().SetActive(false);
    RestJoystick();
    OnPointerUpEvent.Invoke(eventData.position);
    EventCenter::Broadcast(GameEventType::JOYSTICK_HIDE, {});
}

void Joystick::FixedUpdate() {
    // Reading the handle itself means RestJoystick needs no extra step to report zero: centring
    // the handle is enough.
    const engine::Vector3 offset = handle ? handle->localPosition() : engine::Vector3::zero;
    OnValueChanged.Invoke(engine::Vector2(offset.x, offset.y) / maxRadius);
}

void Joystick::OnDisable() {
    // Drops the tracked finger too, so a press interrupted by disabling cannot block later ones.
    RestJoystick();
}

float Joystick::CanvasScale() const {
    const auto* canvas = GetComponentInParent<engine::Canvas>();
    // Without a canvas above it, one pixel counts as one unit.
    return canvas ? canvas->rootCanvas()->scaleFactor() : 1.0f;
}
