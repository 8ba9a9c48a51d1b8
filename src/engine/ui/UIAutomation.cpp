/*
 * Finds the screen point at the middle of an object and queues pointer events there. Nothing is
 * dispatched during these calls, so a true result means that events were queued, not that the
 * object received them.
 */
#include "engine/ui/UIAutomation.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"

namespace engine {

std::optional<Vector2> UIAutomation::ScreenCenter(const GameObject& object) {
    const auto* rect = dynamic_cast<const RectTransform*>(&object.transform());
    if (!rect || !object.activeInHierarchy()) return std::nullopt;
    const Canvas* canvas = UISystem::Get().RootCanvasOf(object);
    // The transformed point below is used directly as a screen position, which only holds for a
    // screen-space canvas.
    if (!canvas || canvas->worldSpace()) return std::nullopt;
    const Vector2 center = rect->rect().center();
    const Vector3 screen = rect->TransformPoint(Vector3(center.x, center.y, 0.0f));
    return Vector2(screen.x, screen.y);
}

bool UIAutomation::Tap(const GameObject& object) {
    const std::optional<Vector2> at = ScreenCenter(object);
    if (!at) return false;
    Input::QueuePointer(PointerEvent{PointerEvent::Type::Down, *at});
    Input::QueuePointer(PointerEvent{PointerEvent::Type::Up, *at});
    return true;
}

bool UIAutomation::Drag(const GameObject& object, Vector2 delta, int frames) {
    const std::optional<Vector2> at = ScreenCenter(object);
    if (!at) return false;
    Input::QueuePointer(PointerEvent{PointerEvent::Type::Down, *at});
    // At least one step, so the division below is never by zero and a drag without frames still
    // makes its full move.
    const int steps = frames > 0 ? frames : 1;
    for (int i = 1; i <= steps; ++i) {
        // Measured from the start rather than summed up, so the last step lands on the full delta:
        // 100 over 4 frames gives offsets of 25, 50, 75 and 100.
        const Vector2 p = *at + delta * (static_cast<float>(i) / static_cast<float>(steps));
        const int frame = frames > 0 ? i : 0;
        Input::QueuePointerLater(frame, PointerEvent{PointerEvent::Type::Move, p});
        if (i == steps) Input::QueuePointerLater(frame, PointerEvent{PointerEvent::Type::Up, p});
    }
    return true;
}

}  // namespace engine
