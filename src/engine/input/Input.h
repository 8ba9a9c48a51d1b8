// Input: mouse and touch as one pointer, keys, and the axes "Horizontal" and "Vertical".
// The window, scenario scripts and tests queue raw events at any time; Input::BeginFrame (run
// in the Input phase of every frame, see InputPhase) moves them into the frame, so every query
// of a frame sees the same state. Pointer events are in screen pixels, origin bottom-left.
#pragma once

#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

struct PointerEvent {
    enum class Type { Down, Move, Up };
    Type type = Type::Down;
    // Screen pixels, origin bottom-left.
    Vector2 position;
    // kMousePointer for the mouse; a finger's id (0 up) for touches.
    int pointerId = kMousePointer;

    static constexpr int kMousePointer = -1;
};

// Key codes: the window's SDL keycodes, named here for the keys the game uses, so SDL stays out
// of this header. Letters and digits are their lower-case ASCII codes.
struct KeyCode {
    static constexpr int Return = 13;
    static constexpr int Escape = 27;
    static constexpr int Space = 32;
    static constexpr int A = 'a';
    static constexpr int D = 'd';
    static constexpr int Q = 'q';
    static constexpr int S = 's';
    static constexpr int V = 'v';
    static constexpr int W = 'w';
    static constexpr int X = 'x';
    static constexpr int RightArrow = 0x4000004F;
    static constexpr int LeftArrow = 0x40000050;
    static constexpr int DownArrow = 0x40000051;
    static constexpr int UpArrow = 0x40000052;
};

class Input {
public:
    // Queues a pointer event for the next frame. With multi-touch off, only the first pointer
    // that is down counts; the events of any other finger are dropped.
    static void QueuePointer(const PointerEvent& event);
    // Queues a pointer event for the frame `framesAhead` frames after the next one (0: the next
    // frame), so scripts can spread a drag over frames.
    static void QueuePointerLater(int framesAhead, const PointerEvent& event);
    static void QueueKey(int keyCode, bool down);

    // This frame's pointer events, in order.
    static const std::vector<PointerEvent>& pointerEvents();
    // The pointer's last position.
    static Vector2 mousePosition();
    // Button 0 is the pointer (left mouse button or the finger); others are never down.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static bool GetKey(int keyCode);
    static bool GetKeyDown(int keyCode);
    static bool GetKeyUp(int keyCode);
    // "Horizontal" (left/right arrows, A/D) and "Vertical" (down/up arrows, S/W), -1..1: moves
    // towards the pressed direction at 3 per second, back to 0 at 3 per second, and snaps to 0
    // when the direction reverses. Unknown names read 0.
    static float GetAxis(std::string_view name);
    // The same axes without smoothing: -1, 0 or 1.
    static float GetAxisRaw(std::string_view name);

    static bool multiTouchEnabled;

    // Starts a frame: moves the queued events into it and advances the axes by the frame's
    // unscaled time.
    static void BeginFrame();
    // Forgets every queued event and all state (a new world starts clean).
    static void Reset();
};

}  // namespace engine
