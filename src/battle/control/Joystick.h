// Joystick: the on-screen steering control on the battle's "Joystick" canvas object. It tracks
// one pointer: a press shows the ring (moved under the finger when dynamic), a drag moves the
// handle up to maxRadius canvas units from the press and turns the arrow along it, a release
// hides the ring and puts everything back. In every fixed step it reports the handle offset over
// maxRadius (zero while idle). Press and release are broadcast as JOYSTICK_SHOW and
// JOYSTICK_HIDE to every listener.
#pragma once

#include <cstdint>
#include <limits>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Event.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
template <class C>
class FieldSet;
}

class Joystick : public engine::Component,
                 public engine::IPointerDownHandler,
                 public engine::IDragHandler,
                 public engine::IPointerUpHandler {
    QV_TYPE(Joystick)

public:
    // The axes the handle moves along.
    enum class Direction : int32_t { Both = 0, Horizontal = 1, Vertical = 2 };

    // fingerId while no pointer is tracked.
    static constexpr int kNoFinger = std::numeric_limits<int>::min();
    // Pointer ids below this one (secondary mouse buttons) are ignored.
    static constexpr int kLowestPointerId = -1;

    // Registers the template fields (settings and the three transforms).
    static void DescribeFields(engine::FieldSet<Joystick>& f);

    // Handle travel in canvas units.
    float maxRadius = 38;
    // Axes that move.
    Direction activatedAxis = Direction::Both;
    // The ring jumps to where the finger lands.
    bool dynamic = true;
    // An arrow points along the handle.
    bool showDirectionArrow = true;
    // The knob.
    engine::Ref<engine::Transform> handle;
    // The ring; hidden while not pressed.
    engine::Ref<engine::Transform> backGround;
    // The arrow.
    engine::Ref<engine::Transform> directionArrow;
    // The normalised handle offset, every fixed step.
    engine::Event<engine::Vector2> OnValueChanged;
    // The screen position of the press (named apart from the pointer handler OnPointerDown).
    engine::Event<engine::Vector2> OnPointerDownEvent;
    // The screen position of the release (named apart from the handler OnPointerUp).
    engine::Event<engine::Vector2> OnPointerUpEvent;
    // The ring's rest position.
    engine::Vector3 backGroundOriginLocalPostion;
    // Where the finger landed (screen pixels; z the ring's depth when dynamic).
    engine::Vector3 pointerDownPosition;
    // The tracked pointer, kNoFinger for none.
    int fingerId = kNoFinger;

    // A pointer is tracked.
    bool IsDraging() const { return fingerId != kNoFinger; }
    bool IsDynamic() const { return dynamic; }
    // Stores a different value and runs ConfigJoystick.
    void SetIsDynamic(bool value);
    bool ShowDirectionArrow() const { return showDirectionArrow; }
    void SetShowDirectionArrow(bool value) { showDirectionArrow = value; }

    // When not dynamic, the ring's current local position becomes its rest position.
    void ConfigJoystick();
    // Fills missing references: backGround = child "BackGround", handle = its child "Handle",
    // directionArrow = its child "Direction".
    void InitJoystick();
    // Ring to its rest position, handle to local zero, arrow hidden, no tracked pointer.
    void RestJoystick();

    // Starts tracking the pointer and shows the ring.
    void OnPointerDown(engine::PointerEventData& eventData) override;
    // Moves the handle and the arrow with the tracked pointer.
    void OnDrag(engine::PointerEventData& eventData) override;
    // Stops tracking and hides the ring.
    void OnPointerUp(engine::PointerEventData& eventData) override;

    // Fills missing references.
    void Awake() override;
    // Keeps the ring's rest position. Not at creation: the battle set-up moves the joystick from
    // the battle template into the UI only afterwards, and the ring's place depends on it.
    void Start() override;
    // Reports the handle offset.
    void FixedUpdate() override;
    // Puts everything back.
    void OnDisable() override;

private:
    // Screen pixels per canvas unit of the canvas the joystick is drawn on.
    float CanvasScale() const;
};
