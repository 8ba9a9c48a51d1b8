// Acting on the UI as a player would, for scenario scripts and tests: pointer events aimed at
// an object's place on the screen go through Input and the event system like real touches, so
// whatever lies on top of the object (an input lock, another window) takes them instead.
#pragma once

#include <optional>

#include "engine/math/Vector2.h"

namespace engine {

class GameObject;

class UIAutomation {
public:
    // The screen point at the centre of the object's rectangle, when it is active and lies on a
    // screen-space canvas.
    static std::optional<Vector2> ScreenCenter(const GameObject& object);
    // Queues a press and a release at the object's centre for the next frame; false (nothing
    // queued) when the object has no place on the screen.
    static bool Tap(const GameObject& object);
    // Queues a press at the object's centre for the next frame, a move by delta / frames in
    // each of the `frames` frames after it, and the release with the last move (all in the
    // next frame when frames <= 0); false when the object has no place on the screen.
    static bool Drag(const GameObject& object, Vector2 delta, int frames);
};

}  // namespace engine
