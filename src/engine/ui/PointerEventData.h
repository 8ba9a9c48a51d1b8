// What the event system tells pointer handlers: where the pointer is and was pressed, what it
// pressed and drags, and whether it is dragging. Positions are screen pixels, origin
// bottom-left.
#pragma once

#include "engine/math/Vector2.h"

namespace engine {

class GameObject;

struct PointerEventData {
    int pointerId = -1;
    Vector2 position;
    // Movement since the previous event of this press.
    Vector2 delta;
    Vector2 pressPosition;
    // The object the pointer is over (the topmost raycast target), or null.
    GameObject* pointerCurrentRaycast = nullptr;
    // The object that took the press (a down or click handler), or null.
    GameObject* pointerPress = nullptr;
    // The raycast target hit by the press, whether or not it handles it.
    GameObject* rawPointerPress = nullptr;
    // The object that takes the drag, or null.
    GameObject* pointerDrag = nullptr;
    bool dragging = false;
    // Set by the press; cleared when a drag starts, so no click follows.
    bool eligibleForClick = false;
    // A potential-drag handler may clear it to drag from the first movement.
    bool useDragThreshold = true;

    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }
};

}  // namespace engine
