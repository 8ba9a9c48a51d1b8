/*
 * Process hands events in order to Press, Move and Release, which share one press record: what was
 * pressed, what may drag, and whether either is under way. Execute calls handlers on a single
 * object, while HandlerOf only searches upwards and calls nothing. Handlers receive the same event
 * data through Data, so flags they change there steer later steps. Release and OnDisable both end
 * in Forget.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/GameObject.h"
#include "engine/log/Guard.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UISystem.h"

namespace engine {

QV_REGISTER_TYPE(EventSystem, Component);
QV_TEMPLATE_FIELDS(EventSystem);

namespace {

// Kept in the order of enabling, so a system that is disabled and enabled again goes to the back.
std::vector<EventSystem*>& Enabled() {
    static std::vector<EventSystem*> systems;
    return systems;
}

// Sends an event to every active and enabled handler of type H on `target`; returns whether
// there was one. The handlers are collected first, so a handler may add or remove components.
template <class H, class Call>
bool Execute(GameObject* target, Call call) {
    if (!target) return false;
    std::vector<H*> handlers;
    for (const auto& component : target->components()) {
        // The handler interfaces are unrelated to Component, so this has to be a run-time
        // cross-cast; it gives null for components without H.
        auto* handler = dynamic_cast<H*>(component.get());
        if (handler && component->isActiveAndEnabled()) handlers.push_back(handler);
    }
    for (H* handler : handlers) {
        Guard("UI event handler", [&call, handler] { call(*handler); });
    }
    // Counts handlers found, not handlers that succeeded: one that throws still takes the event.
    return !handlers.empty();
}

// The first object from `start` up through its parents that has an active handler of type H.
template <class H>
GameObject* HandlerOf(GameObject* start) {
    for (GameObject* o = start; o; o = o->parentObject()) {
        for (const auto& component : o->components()) {
            if (dynamic_cast<H*>(component.get()) && component->isActiveAndEnabled()) return o;
        }
    }
    return nullptr;
}

}  // namespace

void EventSystem::DescribeFields(FieldSet<EventSystem>& f) {
    f("pixelDragThreshold", &EventSystem::pixelDragThreshold_);
}

EventSystem* EventSystem::current() {
    const std::vector<EventSystem*>& systems = Enabled();
    return systems.empty() ? nullptr : systems.front();
}

void EventSystem::OnEnable() {
    Enabled().push_back(this);
    // Make sure the UI's frame hooks exist, even before any canvas.
    UISystem::Get();
}

// Disabling in mid-press drops the press without sending pointer-up or end-drag.
void EventSystem::OnDisable() {
    std::erase(Enabled(), this);
    Forget();
}

GameObject* EventSystem::RaycastTopmost(Vector2 screenPoint) const {
    return UISystem::Get().Raycast(screenPoint);
}

bool EventSystem::IsPointerOverGameObject() const {
    return RaycastTopmost(Input::mousePosition()) != nullptr;
}

// Called inside each handler call, so every handler sees the state of that moment. Handler changes
// to these four fields are overwritten; changes to others, such as useDragThreshold, last until
// the next press.
PointerEventData& EventSystem::Data() {
    data_.pointerPress = press_.get();
    data_.rawPointerPress = rawPress_.get();
    data_.pointerDrag = drag_.get();
    data_.dragging = dragging_;
    return data_;
}

void EventSystem::Forget() {
    down_ = false;
    dragging_ = false;
    press_ = nullptr;
    rawPress_ = nullptr;
    drag_ = nullptr;
}

void EventSystem::Process(const std::vector<PointerEvent>& events) {
    for (const PointerEvent& event : events) {
        switch (event.type) {
            case PointerEvent::Type::Down:
                Press(event);
                break;
            case PointerEvent::Type::Move:
                Move(event);
                break;
            case PointerEvent::Type::Up:
                Release(event);
                break;
        }
    }
}

void EventSystem::Press(const PointerEvent& event) {
    // Only one press is tracked; another one is ignored until the release.
    if (down_) return;
    data_ = PointerEventData{};
    data_.pointerId = event.pointerId;
    data_.position = event.position;
    data_.pressPosition = event.position;
    data_.eligibleForClick = true;
    GameObject* hit = RaycastTopmost(event.position);
    data_.pointerCurrentRaycast = hit;
    down_ = true;
    rawPress_ = hit;

    GameObject* pressed = nullptr;
    for (GameObject* o = hit; o && !pressed; o = o->parentObject()) {
        // The call doubles as the search: the climb stops at the first object where a handler ran.
        if (Execute<IPointerDownHandler>(
                o, [this](IPointerDownHandler& h) { h.OnPointerDown(Data()); })) {
            pressed = o;
        }
    }
    if (!pressed) pressed = HandlerOf<IPointerClickHandler>(hit);
    press_ = pressed;
    // Searched from the hit, not from the pressed object, so a button inside a draggable panel can
    // take the press while the panel takes the drag.
    drag_ = HandlerOf<IDragHandler>(hit);
    Execute<IInitializePotentialDragHandler>(
        drag_.get(),
        [this](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(Data()); });
}

void EventSystem::Move(const PointerEvent& event) {
    if (!down_) return;
    // Must precede the position update, as it measures from the previous event.
    data_.delta = event.position - data_.position;
    data_.position = event.position;
    if (!data_.IsPointerMoving()) return;
    GameObject* drag = drag_.get();
    if (!drag) return;
    if (!dragging_) {
        const float threshold = static_cast<float>(pixelDragThreshold_);
        // Measured straight from the press point, in squares to avoid a root. With threshold 10, a
        // move of (6, 8) gives 100 >= 100 and counts; (6, 7) gives 85 and does not.
        const bool far =
            (data_.position - data_.pressPosition).sqrMagnitude() >= threshold * threshold;
        if (data_.useDragThreshold && !far) return;
        // Set before OnBeginDrag so that handlers already see dragging as true.
        dragging_ = true;
        data_.eligibleForClick = false;
        Execute<IBeginDragHandler>(drag, [this](IBeginDragHandler& h) { h.OnBeginDrag(Data()); });
        // The press ends when another object takes the drag.
        GameObject* pressed = press_.get();
        if (pressed && pressed != drag) {
            Execute<IPointerUpHandler>(pressed,
                                       [this](IPointerUpHandler& h) { h.OnPointerUp(Data()); });
            // Cleared so that Release sends no second pointer-up.
            press_ = nullptr;
            rawPress_ = nullptr;
        }
    }
    // The move that starts a drag also sends its first OnDrag.
    Execute<IDragHandler>(drag, [this](IDragHandler& h) { h.OnDrag(Data()); });
}

void EventSystem::Release(const PointerEvent& event) {
    if (!down_) return;
    data_.delta = event.position - data_.position;
    data_.position = event.position;
    GameObject* hit = RaycastTopmost(event.position);
    data_.pointerCurrentRaycast = hit;

    GameObject* pressed = press_.get();
    Execute<IPointerUpHandler>(pressed, [this](IPointerUpHandler& h) { h.OnPointerUp(Data()); });
    // The hit may be a child: releasing on a button's label climbs to the button and still clicks.
    if (pressed && data_.eligibleForClick && pressed == HandlerOf<IPointerClickHandler>(hit)) {
        Execute<IPointerClickHandler>(
            pressed, [this](IPointerClickHandler& h) { h.OnPointerClick(Data()); });
    }
    if (dragging_) {
        Execute<IEndDragHandler>(drag_.get(), [this](IEndDragHandler& h) { h.OnEndDrag(Data()); });
    }
    // Comes last because the handlers above still read the press and drag objects.
    Forget();
}

}  // namespace engine
