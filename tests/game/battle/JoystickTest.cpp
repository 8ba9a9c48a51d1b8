// The joystick: one tracked pointer, the handle offset in canvas units clamped to maxRadius and
// reported over it in every fixed step, the arrow along the handle, the ring under the finger,
// and the press and release broadcasts.
#include "battle/control/Joystick.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/services/CallBack.h"
#include "core/services/EventCenter.h"
#include "core/services/SingletonRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// Screen pixels, as are all positions given to the pointer helpers. Drags are written as offsets
// from this point.
constexpr Vector2 kPress{300, 400};
// Screen pixels per canvas unit.
constexpr float kScale = 2;

// Lays a UI object out at `anchored` from its parent's centre.
void Place(engine::Transform& object, Vector2 anchored) {
    // The reference cast throws std::bad_cast when the object has no RectTransform, so it suits
    // only objects created as UI objects, which is what the second argument of GameObject::Create
    // asks for in this fixture.
    dynamic_cast<engine::RectTransform&>(object).SetAnchoredPosition(anchored);
}

// Parents with world position not kept, so the child starts from its own local layout under the
// parent. The active flag is set last, once the child is in the hierarchy.
GameObject& UIChild(GameObject& parent, const char* name, bool active = true) {
    GameObject& child = GameObject::Create(name, true);
    child.transform().SetParent(&parent.transform(), false);
    child.SetActive(active);
    return child;
}

// Builds a canvas with the joystick hierarchy by hand, records each reported value and counts the
// show and hide broadcasts. Tests call the pointer handlers and FixedUpdate directly instead of
// going through an input system, so each test decides exactly which events arrive and when a value
// is reported.
class JoystickTest : public testing_support::EngineTest {
protected:
    JoystickTest() {
        GameObject& canvas = GameObject::Create("Canvas", true);
        canvas.AddComponent<engine::Canvas>().SetScaleFactor(kScale);
        GameObject& stick = UIChild(canvas, "Joystick");
        // Ring and arrow start inactive, so a test that finds them active knows that a press or
        // drag switched them on. The child names matter, because the joystick looks its parts up
        // by name.
        GameObject& ring = UIChild(stick, "BackGround", false);
        Place(ring.transform(), {0, -340});
        UIChild(ring, "Handle");
        UIChild(ring, "Direction", false);
        joystick = &stick.AddComponent<Joystick>();
        joystick->OnValueChanged.AddListener([this](Vector2 value) { values.push_back(value); });
        const engine::CallbackToken token{this, 0};
        EventCenter::AddListener(GameEventType::JOYSTICK_SHOW, Joystick::StaticType(),
                                 CallBack<>(token, [this] { ++shows; }));
        EventCenter::AddListener(GameEventType::JOYSTICK_HIDE, Joystick::StaticType(),
                                 CallBack<>(token, [this] { ++hides; }));
        Step();
        // Values reported during the first step are dropped, so tests start with an empty list.
        values.clear();
    }
    // The destructor body runs before the members are destroyed, so the reset happens while the
    // counters captured by the broadcast listeners still exist.
    ~JoystickTest() override { SingletonRegistry::ResetAll(); }

    // Sets pressPosition to the current position for drags too. An offset taken from the event
    // alone would be zero, so the drag tests pass only if the joystick remembers the point given
    // to OnPointerDown.
    static engine::PointerEventData Pointer(int id, Vector2 position) {
        engine::PointerEventData data;
        data.pointerId = id;
        data.position = position;
        data.pressPosition = position;
        return data;
    }
    void Down(int id, Vector2 at) {
        auto data = Pointer(id, at);
        joystick->OnPointerDown(data);
    }
    void Drag(int id, Vector2 to) {
        auto data = Pointer(id, to);
        joystick->OnDrag(data);
    }
    void Up(int id, Vector2 at) {
        auto data = Pointer(id, at);
        joystick->OnPointerUp(data);
    }
    // The value of the next fixed step.
    Vector2 Report() {
        // Relies on FixedUpdate firing OnValueChanged even when the value is zero, since back()
        // needs a non-empty list.
        joystick->FixedUpdate();
        return values.back();
    }
    GameObject& Ring() const { return joystick->backGround->gameObject(); }
    GameObject& Arrow() const { return joystick->directionArrow->gameObject(); }
    // Maps an angle above 180 to its negative equivalent, so 270 reads as -90 and a downward arrow
    // can be compared with a signed angle.
    float ArrowAngle() const {
        const float z = joystick->directionArrow->localEulerAngles().z;
        return z > 180 ? z - 360 : z;
    }

    Joystick* joystick = nullptr;
    std::vector<Vector2> values;
    int shows = 0;
    int hides = 0;
};

TEST_F(JoystickTest, TheReferencesAreFoundByNameAndTheRingsRestPositionKept) {
    EXPECT_EQ(joystick->backGround->gameObject().name(), "BackGround");
    EXPECT_EQ(joystick->handle->gameObject().name(), "Handle");
    EXPECT_EQ(joystick->directionArrow->gameObject().name(), "Direction");
    EXPECT_EQ(joystick->backGroundOriginLocalPostion, Vector3(0, -340, 0));
    EXPECT_FALSE(joystick->IsDraging());
    EXPECT_EQ(Report(), Vector2::zero);
}

// The expected values follow from a radius of 38 canvas units: 19 / 38 gives 0.5, and 100 is
// clamped to 38 and gives 1. The diagonal drag has length 38, with 26.870058 / 38 = 0.7071 on each
// axis. With one axis enabled the other component becomes 0 and the arrow points along the
// remaining axis instead of at 45 degrees. The last case follows one that left the arrow at 90, so
// a stale angle would show.
TEST_F(JoystickTest, TheDragInCanvasUnitsGivesTheHandleOffsetOverMaxRadius) {
    const struct {
        const char* name;
        Vector2 drag;  // canvas units
        Joystick::Direction axis;
        Vector2 value;
        float arrow;
    } cases[] = {
        {"100 right", {100, 0}, Joystick::Direction::Both, {1, 0}, 0},
        {"19 up", {0, 19}, Joystick::Direction::Both, {0, 0.5f}, 90},
        {"19 down", {0, -19}, Joystick::Direction::Both, {0, -0.5f}, -90},
        {"38 diagonal, horizontal only",
         {26.870058f, 26.870058f},
         Joystick::Direction::Horizontal,
         {0.70710677f, 0},
         0},
        {"38 diagonal, vertical only",
         {-26.870058f, 26.870058f},
         Joystick::Direction::Vertical,
         {0, 0.70710677f},
         90},
        {"back at the press", {0, 0}, Joystick::Direction::Both, {0, 0}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        joystick->activatedAxis = c.axis;
        Down(0, kPress);
        // Converts canvas units to pixels: a drag of 19 units moves the pointer 38 pixels.
        Drag(0, kPress + c.drag * kScale);
        const Vector2 value = Report();
        EXPECT_NEAR(value.x, c.value.x, 1e-5f);
        EXPECT_NEAR(value.y, c.value.y, 1e-5f);
        EXPECT_TRUE(Arrow().activeSelf());
        EXPECT_NEAR(ArrowAngle(), c.arrow, 1e-3f);
        // Frees the tracked pointer, otherwise the next case's press would be ignored as a second
        // finger.
        Up(0, kPress);
    }
}

TEST_F(JoystickTest, OnlyTheFirstPointerIsTracked) {
    Vector2 pressed;
    Vector2 released;
    joystick->OnPointerDownEvent.AddListener([&pressed](Vector2 at) { pressed = at; });
    joystick->OnPointerUpEvent.AddListener([&released](Vector2 at) { released = at; });
    Down(-2, kPress);
    EXPECT_FALSE(joystick->IsDraging()) << "secondary mouse buttons are ignored";
    EXPECT_FALSE(Ring().activeSelf());

    Down(0, kPress);
    EXPECT_TRUE(joystick->IsDraging());
    EXPECT_TRUE(Ring().activeSelf());
    EXPECT_EQ(pressed, kPress);
    // Runs a step so that the position check below also covers what the layout does to the ring
    // after the press.
    Step();
    EXPECT_EQ(Vector2(Ring().transform().position().x, Ring().transform().position().y), kPress)
        << "the ring jumps under the finger and the canvas layout keeps it there";
    // 100 pixels are 50 canvas units, beyond the radius, so the value is clamped to -1.
    Drag(0, kPress + Vector2(-100, 0));

    // The second finger drags straight up. If it were tracked, the reported y would change, and
    // its release would hide the ring and raise the hide count.
    Down(1, {600, 900});
    Drag(1, {600, 1000});
    Up(1, {600, 1000});
    EXPECT_EQ(joystick->fingerId, 0);
    EXPECT_EQ(Report(), Vector2(-1, 0));
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(hides, 0);

    Up(0, {500, 500});
    EXPECT_EQ(released, Vector2(500, 500));
    EXPECT_FALSE(joystick->IsDraging());
    EXPECT_FALSE(Ring().activeSelf());
    EXPECT_FALSE(Arrow().activeSelf());
    EXPECT_EQ(joystick->backGround->localPosition(), Vector3(0, -340, 0));
    EXPECT_EQ(Report(), Vector2::zero);
    EXPECT_EQ(hides, 1);
}

TEST_F(JoystickTest, AFixedJoystickKeepsItsRingWhereItStands) {
    Place(*joystick->backGround, {0, -200});
    // The ring is moved before this call because switching to fixed mode reads the current
    // position as the new rest position, replacing the -340 kept since set-up.
    joystick->SetIsDynamic(false);
    EXPECT_EQ(joystick->backGroundOriginLocalPostion, Vector3(0, -200, 0));
    Down(0, kPress);
    EXPECT_EQ(joystick->backGround->localPosition(), Vector3(0, -200, 0));
    Drag(0, kPress + Vector2(0, 19 * kScale));
    EXPECT_NEAR(Report().y, 0.5f, 1e-5f) << "measured from the press, not from the ring";
}

}  // namespace
