/*
 * Builds the small UI scene that the tests work in and drives it frame by frame. The fixture makes
 * a canvas with a scaler and an event system, then steps once before a test adds its own objects.
 * Pointer events are only queued, so they take effect at the next Step; Tap queues a press and a
 * release and steps once for both.
 */
#include "engine/ui/UITest.h"

#include "engine/app/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"

namespace ui_test {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

namespace {
GameObject& MakeCanvas() {
    engine::Screen::Reset();
    GameObject& object = GameObject::Create("Canvas", true);
    object.AddComponent<engine::Canvas>();
    object.AddComponent<engine::CanvasScaler>();
    return object;
}
}  // namespace

// canvas is looked up through canvasObject, so canvasObject has to be initialised first.
UITest::UITest()
    : canvasObject(MakeCanvas()), canvas(*canvasObject.GetComponent<engine::Canvas>()) {
    GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
    Step();
}

UITest::~UITest() {
    engine::Screen::Reset();
}

GameObject& UITest::Add(const std::string& name, GameObject* parent, Vector2 size,
                        Vector2 position) {
    // With both anchors at one point, the size delta is the actual size and the position is the
    // offset from the parent's centre.
    return AddAnchored(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, size, position);
}

GameObject& UITest::AddAnchored(const std::string& name, GameObject* parent, Vector2 anchorMin,
                                Vector2 anchorMax, Vector2 pivot, Vector2 sizeDelta,
                                Vector2 position) {
    GameObject& object = GameObject::Create(name, true);
    object.transform().SetParent(&(parent ? *parent : canvasObject).transform(), false);
    RectTransform& rect = RectOf(object);
    rect.SetAnchorMin(anchorMin);
    rect.SetAnchorMax(anchorMax);
    rect.SetPivot(pivot);
    rect.SetSizeDelta(sizeDelta);
    rect.SetAnchoredPosition(position);
    return object;
}

// Throws std::bad_cast for an object whose transform is not a RectTransform.
RectTransform& UITest::RectOf(const GameObject& object) {
    return dynamic_cast<RectTransform&>(object.transform());
}

engine::Rect UITest::ScreenRect(const GameObject& object) {
    const RectTransform& rect = RectOf(object);
    const engine::Rect r = rect.rect();
    // All four corners are needed, since a rotated or mirrored rectangle can have its extremes at
    // any of them.
    const Vector2 corners[4] = {r.min(), {r.xMin(), r.yMax()}, r.max(), {r.xMax(), r.yMin()}};
    Vector2 low(engine::Mathf::Infinity, engine::Mathf::Infinity);
    Vector2 high(engine::Mathf::NegativeInfinity, engine::Mathf::NegativeInfinity);
    for (const Vector2& c : corners) {
        const Vector3 p = rect.TransformPoint(Vector3(c.x, c.y, 0.0f));
        low = Vector2::Min(low, Vector2(p.x, p.y));
        high = Vector2::Max(high, Vector2(p.x, p.y));
    }
    return engine::Rect::MinMaxRect(low.x, low.y, high.x, high.y);
}

Placed UITest::PlacedIn(const GameObject& child) {
    const RectTransform& rect = RectOf(child);
    const engine::Rect parent = RectOf(child.transform().parent()->gameObject()).rect();
    const engine::Rect own = rect.rect();
    // Distances from the parent's top left corner, with top growing downwards. In a 200 x 200
    // parent pivoted at its centre, a centred 50 x 50 child at (-75, 75) gives left -75 - 25 + 100
    // = 0 and top 100 - (75 + 25) = 0.
    const float left = rect.localPosition().x + own.xMin() - parent.xMin();
    const float top = parent.yMax() - (rect.localPosition().y + own.yMax());
    return Placed{left, top, own.width, own.height};
}

void UITest::Pointer(engine::PointerEvent::Type type, Vector2 at) {
    engine::Input::QueuePointer(engine::PointerEvent{type, at});
}

void UITest::Tap(Vector2 at) {
    Pointer(engine::PointerEvent::Type::Down, at);
    Pointer(engine::PointerEvent::Type::Up, at);
    Step();
}

}  // namespace ui_test
