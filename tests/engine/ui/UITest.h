// Fixture for the canvas UI tests: a world with a screen-space canvas (scaled to the 720 x 1280
// reference) and an event system, helpers to add UI objects, to read where they ended up, and
// to press, move and release the pointer as the window would.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/input/Input.h"
#include "engine/math/Rect.h"
#include "engine/ui/Canvas.h"
#include "support/EngineTest.h"

namespace ui_test {

// Where a child lies inside its parent: offsets from the parent's left and top edges.
struct Placed {
    float left;
    float top;
    float width;
    float height;
};

class UITest : public testing_support::EngineTest {
protected:
    UITest();
    ~UITest() override;

    // A UI object under `parent` (the canvas when null) with centred anchors and pivot.
    engine::GameObject& Add(const std::string& name, engine::GameObject* parent = nullptr,
                            engine::Vector2 size = {100.0f, 100.0f},
                            engine::Vector2 position = {0.0f, 0.0f});
    // The same with anchors and pivot.
    engine::GameObject& AddAnchored(const std::string& name, engine::GameObject* parent,
                                    engine::Vector2 anchorMin, engine::Vector2 anchorMax,
                                    engine::Vector2 pivot, engine::Vector2 sizeDelta,
                                    engine::Vector2 position);
    static engine::RectTransform& RectOf(const engine::GameObject& object);
    // The object's rectangle on the screen (its bounding box when rotated).
    static engine::Rect ScreenRect(const engine::GameObject& object);
    static Placed PlacedIn(const engine::GameObject& child);

    // Queues a pointer event for the next frame.
    static void Pointer(engine::PointerEvent::Type type, engine::Vector2 at);
    // A press and release at a screen point, then one frame.
    void Tap(engine::Vector2 at);

    engine::GameObject& canvasObject;
    engine::Canvas& canvas;
};

}  // namespace ui_test
