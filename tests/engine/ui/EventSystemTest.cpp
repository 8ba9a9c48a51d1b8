// The event system: which object a pointer event reaches, press and click rules, drags, masks,
// canvas groups, sorting, and listeners that change things while a click is dispatched.
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UIAutomation.h"
#include "engine/ui/UITest.h"

namespace {

using engine::Button;
using engine::GameObject;
using engine::Image;
using engine::PointerEventData;
using engine::Vector2;
using PE = engine::PointerEvent::Type;
using Log = std::vector<std::string>;

// One log shared by all the recording components, so its order shows how events to different
// objects interleave. It outlives a test, so it has to be cleared between tests and between phases
// of one test.
Log& Events() {
    static Log log;
    return log;
}

// Records the press and click events it gets.
class PressLog : public engine::Component,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerClickHandler {
    QV_TYPE(PressLog)

public:
    void OnPointerDown(PointerEventData& e) override { Note("down", e); }
    void OnPointerUp(PointerEventData&) override { Events().push_back(name() + ":up"); }
    void OnPointerClick(PointerEventData&) override { Events().push_back(name() + ":click"); }
    // The object the raycast hit at the last press, which can be a child of the one handling it.
    // Not owned, and null until a press arrives.
    GameObject* hitOnDown = nullptr;

private:
    void Note(const char* what, PointerEventData& e) {
        hitOnDown = e.pointerCurrentRaycast;
        Events().push_back(name() + ":" + what);
    }
};
QV_REGISTER_TYPE(PressLog, engine::Component);

// Records the drag events it gets.
class DragLog : public engine::Component,
                public engine::IBeginDragHandler,
                public engine::IDragHandler,
                public engine::IEndDragHandler {
    QV_TYPE(DragLog)

public:
    // Drag entries go into the same log as the press entries, which lets a test check where a drag
    // begins relative to the release of the press.
    void OnBeginDrag(PointerEventData&) override { Events().push_back(name() + ":begin"); }
    void OnDrag(PointerEventData&) override { Events().push_back(name() + ":drag"); }
    void OnEndDrag(PointerEventData&) override { Events().push_back(name() + ":end"); }
};
QV_REGISTER_TYPE(DragLog, engine::Component);

// Throws on click only, so the press and release before it go through undisturbed.
class Thrower : public engine::Component, public engine::IPointerClickHandler {
    QV_TYPE(Thrower)

public:
    void OnPointerClick(PointerEventData&) override { throw std::runtime_error("boom"); }
};
QV_REGISTER_TYPE(Thrower, engine::Component);

class EventSystemTest : public ui_test::UITest {
protected:
    // The test framework builds a new fixture for each test, so clearing here keeps entries of an
    // earlier test out of the next.
    EventSystemTest() { Events().clear(); }

    // A 100 x 100 target with an image, centred at `centre` relative to the screen centre.
    GameObject& Target(const std::string& name, Vector2 centre, GameObject* parent = nullptr) {
        GameObject& object = Add(name, parent, {100, 100}, centre);
        // The image is what a raycast hits. An object with handlers but no graphic gets events
        // only by way of its children.
        object.AddComponent<Image>();
        return object;
    }
    Button& MakeButton(const std::string& name, Vector2 centre, int* clicks,
                       GameObject* parent = nullptr) {
        Button& button = Target(name, centre, parent).AddComponent<Button>();
        // The listener keeps the pointer, so the counter must live as long as the button can still
        // be clicked.
        button.onClick.AddListener([clicks] { ++*clicks; });
        return button;
    }
    // Turns an offset from the centre into screen pixels; (360, 640) is the middle of a 720 x 1280
    // screen.
    static Vector2 Screen(Vector2 fromCentre) { return Vector2(360, 640) + fromCentre; }
};

TEST_F(EventSystemTest, TopmostTargetTakesThePressAndTheClick) {
    Target("Below", {0, 0}).AddComponent<PressLog>();
    Target("Above", {50, 0}).AddComponent<PressLog>();
    Step();
    // The targets span -50 to 50 and 0 to 100, so x = 30 lies on both and the one added later
    // wins. At x = -30 only the first is hit.
    Tap(Screen({30, 0}));
    EXPECT_EQ(Events(), (Log{"Above:down", "Above:up", "Above:click"}));
    Events().clear();
    Tap(Screen({-30, 0}));
    EXPECT_EQ(Events(), (Log{"Below:down", "Below:up", "Below:click"}));
    Events().clear();
    // Nothing there: no events at all.
    Tap(Screen({0, 300}));
    EXPECT_TRUE(Events().empty());
}

TEST_F(EventSystemTest, EventsGoUpToTheFirstObjectThatHandlesThem) {
    GameObject& card = Add("Card", nullptr, {300, 300});
    auto& log = card.AddComponent<PressLog>();
    GameObject& icon = Target("Icon", {0, 0}, &card);
    Step();
    Tap(Screen({0, 0}));
    EXPECT_EQ(Events(), (Log{"Card:down", "Card:up", "Card:click"}));
    // The event data names the icon as the object hit, even though the card above it in the
    // hierarchy handled the press.
    EXPECT_EQ(log.hitOnDown, &icon);
    // The card has no graphic of its own, so a press beside the icon reaches nothing.
    Events().clear();
    // x = 120 is inside the card's 300 wide rect, which reaches 150, but outside the icon, which
    // ends at 50.
    Tap(Screen({120, 0}));
    EXPECT_TRUE(Events().empty());
}

TEST_F(EventSystemTest, ClickNeedsTheReleaseOnThePressedObject) {
    Target("Item", {0, 0}).AddComponent<PressLog>();
    Target("Other", {200, 0}).AddComponent<PressLog>();
    Step();
    Pointer(PE::Down, Screen({0, 0}));
    Pointer(PE::Move, Screen({200, 0}));
    // The release still goes to the item that was pressed, not to the object now under the
    // pointer, which gets no events at all.
    Pointer(PE::Up, Screen({200, 0}));
    Step();
    // Nothing takes a drag, so moving away just loses the click.
    EXPECT_EQ(Events(), (Log{"Item:down", "Item:up"}));
}

TEST_F(EventSystemTest, ADragHandsThePressOverAndCancelsTheClick) {
    GameObject& list = Add("List", nullptr, {400, 400});
    // The list has no graphic either; it gets the drag because the search for a drag handler
    // climbs from the pressed item.
    list.AddComponent<DragLog>();
    Target("Item", {0, 0}, &list).AddComponent<PressLog>();
    Step();

    // Below the 10 pixel threshold: still a tap.
    Pointer(PE::Down, Screen({0, 0}));
    Pointer(PE::Move, Screen({6, 0}));
    Pointer(PE::Up, Screen({6, 0}));
    Step();
    EXPECT_EQ(Events(), (Log{"Item:down", "Item:up", "Item:click"}));

    Events().clear();
    Pointer(PE::Down, Screen({0, 0}));
    Step();
    // 30 pixels is past the threshold. This one move begins the drag on the list, releases the
    // item without a click and sends the first drag event.
    Pointer(PE::Move, Screen({0, 30}));
    Step();
    // Coming back towards the start does not undo the drag: the move counts as a second drag event
    // and the release ends the drag.
    Pointer(PE::Move, Screen({0, 20}));
    Pointer(PE::Up, Screen({0, 20}));
    Step();
    EXPECT_EQ(Events(),
              (Log{"Item:down", "List:begin", "Item:up", "List:drag", "List:drag", "List:end"}));
}

TEST_F(EventSystemTest, ObjectThatPressesAndDragsGetsNoClickAfterADrag) {
    GameObject& stick = Target("Stick", {0, 0});
    stick.AddComponent<PressLog>();
    stick.AddComponent<DragLog>();
    Step();
    Pointer(PE::Down, Screen({0, 0}));
    Pointer(PE::Move, Screen({20, 0}));
    Pointer(PE::Up, Screen({20, 0}));
    Step();
    // With one object handling both, the press is not handed over when the drag begins. The
    // release arrives at the end, before the end of the drag, and no click follows.
    EXPECT_EQ(Events(), (Log{"Stick:down", "Stick:begin", "Stick:drag", "Stick:up", "Stick:end"}));
}

TEST_F(EventSystemTest, TransparentOverlayLocksInputUntilItStopsCatchingIt) {
    int clicks = 0;
    MakeButton("Button", {0, 0}, &clicks);
    GameObject& lock = AddAnchored("Lock", nullptr, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // Zero alpha makes the image invisible but does not stop it from catching raycasts. Stretched
    // over the whole canvas and added last, it covers the button.
    lock.AddComponent<Image>().SetColor(engine::Color(1, 1, 1, 0));
    Step();
    Tap(Screen({0, 0}));
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(engine::EventSystem::current()->RaycastTopmost(Screen({0, 0})), &lock);
    lock.GetComponent<Image>()->SetRaycastTarget(false);
    Tap(Screen({0, 0}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, MasksClipHitsAndCanvasGroupsBlockOrDisable) {
    int clicks = 0;
    GameObject& view = Add("View", nullptr, {200, 200});
    view.AddComponent<engine::RectMask2D>();
    // Half inside the view: its right half sticks out past x = +100.
    Button& button = MakeButton("Button", {100, 0}, &clicks, &view);
    Step();
    // This point is on the button, which spans 50 to 150, but beyond the view's edge at 100, so
    // the mask rejects the hit.
    Tap(Screen({120, 0}));
    EXPECT_EQ(clicks, 0);
    Tap(Screen({80, 0}));
    EXPECT_EQ(clicks, 1);

    // A group that does not block raycasts lets taps through to what lies below.
    GameObject& cover = Target("Cover", {100, 0});
    auto& coverGroup = cover.AddComponent<engine::CanvasGroup>();
    Step();
    // The cover is added after the view and overlaps the button. Its group blocks raycasts by
    // default, so the count stays at 1.
    Tap(Screen({80, 0}));
    EXPECT_EQ(clicks, 1);
    coverGroup.SetBlocksRaycasts(false);
    Tap(Screen({80, 0}));
    EXPECT_EQ(clicks, 2);

    // A group that is not interactable keeps its buttons from firing and greys them.
    auto& viewGroup = view.AddComponent<engine::CanvasGroup>();
    // The group sits on the button's parent, so being interactable is decided by the groups above
    // a button as well as by the button itself.
    viewGroup.SetInteractable(false);
    Step();
    Tap(Screen({80, 0}));
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(button.IsInteractable());
    EXPECT_EQ(button.targetGraphic()->fadeColor(), button.disabledColor());
    viewGroup.SetInteractable(true);
    Step();
    EXPECT_EQ(button.targetGraphic()->fadeColor(), button.normalColor());
}

TEST_F(EventSystemTest, AlphaThresholdLetsTapsThroughTransparentPixels) {
    int clicks = 0;
    MakeButton("Below", {0, 0}, &clicks);
    // The left half of the sprite is transparent.
    std::vector<uint8_t> pixels(4 * 4 * 4, 255);
    for (int y = 0; y < 4; ++y) {
        // Clears the fourth byte, alpha, of columns 0 and 1. For x = 1 and y = 1 the index is (4 +
        // 1) * 4 + 3 = 23.
        for (int x = 0; x < 2; ++x) pixels[static_cast<size_t>((y * 4 + x) * 4 + 3)] = 0;
    }
    Image& shape = *Target("Shape", {0, 0}).GetComponent<Image>();
    shape.SetSprite(engine::Sprite::Create(engine::Texture::FromRGBA(4, 4, pixels)));
    shape.SetAlphaHitTestMinimumThreshold(0.5f);
    Step();
    // 25 left of the centre is a quarter of the way across the 100 wide image, at the edge of
    // column 1, where alpha 0 is under the threshold. The tap passes to the button below.
    Tap(Screen({-25, 0}));
    EXPECT_EQ(clicks, 1);
    // On the opaque half the shape takes the hit. It has no click handler, yet it still keeps the
    // tap from the button.
    Tap(Screen({25, 0}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, HigherSortingOrderCanvasLiesOnTop) {
    int below = 0;
    MakeButton("Button", {0, 0}, &below);
    GameObject& popup = GameObject::Create("Popup", true);
    auto& popupCanvas = popup.AddComponent<engine::Canvas>();
    // A root canvas of its own, first sorted behind the fixture's canvas although it was created
    // later; the sorting order outweighs the order of creation.
    popupCanvas.SetSortingOrder(-1);
    int above = 0;
    MakeButton("PopupButton", {0, 0}, &above, &popup);
    Step();
    Tap(Screen({0, 0}));
    EXPECT_EQ(below, 1);
    popupCanvas.SetSortingOrder(1);
    Tap(Screen({0, 0}));
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 1);
}

TEST_F(EventSystemTest, ClickListenersMayDestroyTheirWindowOrClearTheListeners) {
    GameObject& window = Add("Window", nullptr, {400, 400});
    int first = 0;
    int second = 0;
    Button& close = MakeButton("Close", {0, 0}, &first, &window);
    // Destroys the window, and with it this button, from inside the button's own click. The
    // listeners after this one must still run.
    close.onClick.AddListener([&window, &second] {
        engine::Object::Destroy(&window);
        ++second;
    });
    int third = 0;
    close.onClick.AddListener([&third] { ++third; });
    Step();
    Tap(Screen({0, 0}));
    // Each of the three listeners ran exactly once, including the one after the destroying
    // listener.
    EXPECT_EQ(first + second + third, 3);
    EXPECT_EQ(Find("Canvas/Window"), nullptr);
    EXPECT_EQ(engine::EventSystem::current()->RaycastTopmost(Screen({0, 0})), nullptr);
    // With the window gone there is nothing to hit, so the counters stay as they were.
    Tap(Screen({0, 0}));
    EXPECT_EQ(first + second + third, 3);

    int counted = 0;
    Button& once = MakeButton("Once", {0, 0}, &counted);
    once.onClick.AddListener([&once] { once.onClick.RemoveAllListeners(); });
    once.onClick.AddListener([&counted] { counted += 10; });
    Step();
    Tap(Screen({0, 0}));
    // The removal does not cut short the click in progress: 1 from the first listener plus 10 from
    // the last. The next tap finds no listeners and adds nothing.
    EXPECT_EQ(counted, 11);
    Tap(Screen({0, 0}));
    EXPECT_EQ(counted, 11);
    EXPECT_EQ(once.onClick.listenerCount(), 0);
}

TEST_F(EventSystemTest, ThrowingHandlerIsLoggedAndTheOthersStillRun) {
    GameObject& target = Target("Target", {0, 0});
    // Added before the recorder, so a thrown exception that ended the dispatch would cost the
    // recorder its click.
    target.AddComponent<Thrower>();
    target.AddComponent<PressLog>();
    Step();
    Tap(Screen({0, 0}));
    EXPECT_EQ(Events(), (Log{"Target:down", "Target:up", "Target:click"}));
    EXPECT_EQ(CountLog(engine::LogLevel::Exception, "boom"), 1);
}

TEST_F(EventSystemTest, ObjectsAddedThisFrameAreHitAndPressedButtonsTint) {
    int clicks = 0;
    Button& button = MakeButton("Fresh", {0, 0}, &clicks);
    // There is no Step between creating the button and tapping it, so the hit test must pick up
    // new objects without one.
    Tap(Screen({0, 0}));
    EXPECT_EQ(clicks, 1);

    Pointer(PE::Down, Screen({0, 0}));
    Step();
    EXPECT_TRUE(button.isPressed());
    EXPECT_EQ(button.targetGraphic()->fadeColor(), button.pressedColor());
    EXPECT_TRUE(engine::EventSystem::current()->IsPointerOverGameObject());
    Pointer(PE::Up, Screen({0, 0}));
    // Moves the pointer to an empty spot, so that after the release the button is neither pressed
    // nor under the pointer.
    Pointer(PE::Move, Screen({0, 300}));
    Step();
    EXPECT_EQ(button.targetGraphic()->fadeColor(), button.normalColor());
    EXPECT_FALSE(engine::EventSystem::current()->IsPointerOverGameObject());
}

TEST_F(EventSystemTest, AutomationTapsAndDragsObjectsWhereTheyAre) {
    int clicks = 0;
    Button& button = MakeButton("Button", {100, -200}, &clicks);
    Step();
    ASSERT_TRUE(engine::UIAutomation::Tap(button.gameObject()));
    Step();
    EXPECT_EQ(clicks, 1);
    // A cover takes the tap, as it would take a finger's.
    Target("Cover", {100, -200});
    Step();
    // True means that a tap was sent, not that the object received it; here the cover takes it and
    // the count stays at 1.
    ASSERT_TRUE(engine::UIAutomation::Tap(button.gameObject()));
    Step();
    EXPECT_EQ(clicks, 1);
    // An inactive object cannot be tapped, and this is reported at once by the return value.
    button.gameObject().SetActive(false);
    EXPECT_FALSE(engine::UIAutomation::Tap(button.gameObject()));

    GameObject& stick = Target("Stick", {0, 0});
    stick.AddComponent<DragLog>();
    Step();
    Events().clear();
    // Three steps give three drag events. The first also begins the drag, and the release after
    // the last one ends it.
    ASSERT_TRUE(engine::UIAutomation::Drag(stick, {0, 60}, 3));
    Step(4);
    EXPECT_EQ(Events(),
              (Log{"Stick:begin", "Stick:drag", "Stick:drag", "Stick:drag", "Stick:end"}));
}

}  // namespace
