/*
 * Collects raw pointer and key events in queues and lets BeginFrame turn them into the state that
 * the queries read. All of it lives in one static InputState, so an event queued in mid-frame
 * stays unseen until the next BeginFrame. There, keys are applied before the axes, since the axes
 * are worked out from the keys held.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {

struct KeyEvent {
    int code;
    bool down;
};

// An event waiting for its frame; framesAhead is counted down by one in each BeginFrame and stays
// above 0 while the event is in the list.
struct LaterEvent {
    int framesAhead;
    PointerEvent event;
};

// Smoothing of the classic input manager's default axes.
constexpr float kAxisSensitivity = 3.0f;
constexpr float kAxisGravity = 3.0f;

struct InputState {
    std::vector<PointerEvent> queuedPointer;
    std::vector<LaterEvent> laterPointer;
    std::vector<KeyEvent> queuedKeys;

    std::vector<PointerEvent> framePointer;
    Vector2 position;
    // The pointer that is down, when one is.
    bool pointerDown = false;
    int pointerId = PointerEvent::kMousePointer;
    bool pressedThisFrame = false;
    bool releasedThisFrame = false;

    std::vector<int> keysHeld;
    std::vector<int> keysDown;
    std::vector<int> keysUp;

    float horizontal = 0.0f;
    float vertical = 0.0f;
};

InputState& State() {
    static InputState state;
    return state;
}

bool Contains(const std::vector<int>& keys, int code) {
    return std::find(keys.begin(), keys.end(), code) != keys.end();
}

// Two keys for the same direction count once, and opposite directions cancel: left arrow with A
// gives -1, left arrow with D gives 0.
float RawAxis(const InputState& s, int negativeA, int negativeB, int positiveA, int positiveB) {
    float value = 0.0f;
    if (Contains(s.keysHeld, negativeA) || Contains(s.keysHeld, negativeB)) value -= 1.0f;
    if (Contains(s.keysHeld, positiveA) || Contains(s.keysHeld, positiveB)) value += 1.0f;
    return value;
}

float RawHorizontal(const InputState& s) {
    return RawAxis(s, KeyCode::LeftArrow, KeyCode::A, KeyCode::RightArrow, KeyCode::D);
}

float RawVertical(const InputState& s) {
    return RawAxis(s, KeyCode::DownArrow, KeyCode::S, KeyCode::UpArrow, KeyCode::W);
}

// Moves an axis by one frame. With dt 0.1 the step is 0.3, so a held right key takes 0 to 0.3,
// 0.6, 0.9 and then 1, where it stops at the target. On a reversal the value drops to 0 and moves
// on in the same step: 0.6 with left held becomes -0.3.
float StepAxis(float value, float target, float dt) {
    if (target == 0.0f) return Mathf::MoveTowards(value, 0.0f, kAxisGravity * dt);
    if (value != 0.0f && Mathf::Sign(value) != Mathf::Sign(target)) value = 0.0f;
    return Mathf::MoveTowards(value, target, kAxisSensitivity * dt);
}

// Applies one pointer event to the frame, or drops it when it belongs to a second finger while
// multi-touch is off.
void TakePointer(InputState& s, const PointerEvent& e) {
    // Worked out before the switch, because the Down and Up cases change the fields it compares.
    const bool tracked = s.pointerDown && e.pointerId == s.pointerId;
    switch (e.type) {
        case PointerEvent::Type::Down:
            if (s.pointerDown && !Input::multiTouchEnabled) return;
            s.pointerDown = true;
            // With multi-touch on, the latest finger down becomes the tracked one. If finger 0 and
            // then finger 1 go down, lifting 0 reports a release but the button stays held until 1
            // is lifted.
            s.pointerId = e.pointerId;
            s.pressedThisFrame = true;
            break;
        case PointerEvent::Type::Move:
            // A move with no pointer down passes, so the position follows a mouse that only
            // hovers.
            if (s.pointerDown && !tracked && !Input::multiTouchEnabled) return;
            break;
        case PointerEvent::Type::Up:
            // With multi-touch off this also drops an Up that comes while nothing is down, so no
            // release is reported without a press.
            if (!tracked && !Input::multiTouchEnabled) return;
            if (tracked) s.pointerDown = false;
            s.releasedThisFrame = true;
            break;
    }
    s.position = e.position;
    s.framePointer.push_back(e);
}

// Only a change of state counts: a repeated down for a held key gives no second GetKeyDown. A key
// pressed and released within one queue reads true from both GetKeyDown and GetKeyUp, and false
// from GetKey.
void TakeKey(InputState& s, const KeyEvent& e) {
    const bool held = Contains(s.keysHeld, e.code);
    if (e.down && !held) {
        s.keysHeld.push_back(e.code);
        s.keysDown.push_back(e.code);
    } else if (!e.down && held) {
        std::erase(s.keysHeld, e.code);
        s.keysUp.push_back(e.code);
    }
}

}  // namespace

bool Input::multiTouchEnabled = true;

void Input::QueuePointer(const PointerEvent& event) {
    State().queuedPointer.push_back(event);
}

void Input::QueuePointerLater(int framesAhead, const PointerEvent& event) {
    if (framesAhead <= 0) {
        QueuePointer(event);
        return;
    }
    State().laterPointer.push_back(LaterEvent{framesAhead, event});
}

void Input::QueueKey(int keyCode, bool down) {
    State().queuedKeys.push_back(KeyEvent{keyCode, down});
}

const std::vector<PointerEvent>& Input::pointerEvents() {
    return State().framePointer;
}

Vector2 Input::mousePosition() {
    return State().position;
}

bool Input::GetMouseButton(int button) {
    return button == 0 && State().pointerDown;
}

bool Input::GetMouseButtonDown(int button) {
    return button == 0 && State().pressedThisFrame;
}

bool Input::GetMouseButtonUp(int button) {
    return button == 0 && State().releasedThisFrame;
}

bool Input::GetKey(int keyCode) {
    return Contains(State().keysHeld, keyCode);
}

bool Input::GetKeyDown(int keyCode) {
    return Contains(State().keysDown, keyCode);
}

bool Input::GetKeyUp(int keyCode) {
    return Contains(State().keysUp, keyCode);
}

float Input::GetAxis(std::string_view name) {
    const InputState& s = State();
    if (name == "Horizontal") return s.horizontal;
    if (name == "Vertical") return s.vertical;
    return 0.0f;
}

float Input::GetAxisRaw(std::string_view name) {
    const InputState& s = State();
    if (name == "Horizontal") return RawHorizontal(s);
    if (name == "Vertical") return RawVertical(s);
    return 0.0f;
}

void Input::BeginFrame() {
    InputState& s = State();
    s.framePointer.clear();
    s.pressedThisFrame = false;
    s.releasedThisFrame = false;
    for (const PointerEvent& e : s.queuedPointer) TakePointer(s, e);
    s.queuedPointer.clear();
    // Scheduled events move one frame closer; those now due join the next frame's queue.
    for (LaterEvent& later : s.laterPointer) {
        // Added after the queue was cleared, so the event survives until the next BeginFrame. One
        // queued with framesAhead 1 falls due in the first BeginFrame and is applied in the
        // second.
        if (--later.framesAhead == 0) s.queuedPointer.push_back(later.event);
    }
    std::erase_if(s.laterPointer, [](const LaterEvent& later) { return later.framesAhead == 0; });

    s.keysDown.clear();
    s.keysUp.clear();
    for (const KeyEvent& e : s.queuedKeys) TakeKey(s, e);
    s.queuedKeys.clear();

    // Unscaled time keeps the axes moving at the same real rate when the game's time scale is
    // changed or 0.
    const float dt = Time::unscaledDeltaTime();
    s.horizontal = StepAxis(s.horizontal, RawHorizontal(s), dt);
    s.vertical = StepAxis(s.vertical, RawVertical(s), dt);
}

void Input::Reset() {
    // multiTouchEnabled lies outside this state and keeps its value.
    State() = InputState{};
}

}  // namespace engine
