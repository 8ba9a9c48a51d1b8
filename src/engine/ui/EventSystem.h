// The event system: turns this frame's pointer events into UI events. A press goes to the
// topmost raycast target under the pointer; from there up through its parents, the first object
// with a pointer-down handler takes the press (or, without one, the first with a click handler),
// and the first with a drag handler takes any drag. Moving the pointer past the drag threshold
// (in screen pixels) from the press starts the drag; the press then gets its pointer-up at once
// when another object drags, and no click follows a drag. A release sends pointer-up to the
// pressed object, a click when it is released over the same clickable object, and end-drag.
// Handlers run one by one; an exception from one is logged and the others still run. The
// current event system is the first one enabled.
#pragma once

#include <vector>

#include "engine/assets/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class EventSystem : public Component {
    QV_TYPE(EventSystem)

public:
    static void DescribeFields(FieldSet<EventSystem>& f);

    static EventSystem* current();

    int pixelDragThreshold() const { return pixelDragThreshold_; }
    void SetPixelDragThreshold(int pixels) { pixelDragThreshold_ = pixels; }

    // The topmost raycast target under a screen point, or null.
    GameObject* RaycastTopmost(Vector2 screenPoint) const;
    // Whether the pointer is over a raycast target.
    bool IsPointerOverGameObject() const;
    // True from a press until its release.
    bool pointerDown() const { return down_; }

    // Dispatches a frame's pointer events (the UI's Input phase).
    void Process(const std::vector<PointerEvent>& events);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Press(const PointerEvent& event);
    void Move(const PointerEvent& event);
    void Release(const PointerEvent& event);
    // Copies the objects of the current press into the event data handlers see.
    PointerEventData& Data();
    void Forget();

    int pixelDragThreshold_ = 10;
    PointerEventData data_;
    bool down_ = false;
    bool dragging_ = false;
    Ref<GameObject> press_;
    Ref<GameObject> rawPress_;
    Ref<GameObject> drag_;
};

}  // namespace engine
