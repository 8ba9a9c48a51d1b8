// Where rect transforms end up on the screen: the scaled root canvas, anchors and pivots, and
// local positions set by game code.
#include <gtest/gtest.h>

#include "engine/app/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UITest.h"

namespace {

using engine::GameObject;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;
using ui_test::UITest;

class CanvasPlacementTest : public UITest {};

struct ScreenCase {
    int width;
    int height;
    float match;
    float scale;
};

TEST_F(CanvasPlacementTest, ScalerFitsTheReferenceResolutionToTheScreen) {
    const ScreenCase cases[] = {
        {720, 1280, 0.0f, 1.0f}, {1440, 2560, 0.0f, 2.0f}, {1080, 1920, 1.0f, 1.5f},
        {720, 1600, 0.0f, 1.0f}, {720, 1600, 1.0f, 1.25f}, {1440, 1280, 0.5f, 1.4142135f},
    };
    // Top-right corner, 10 and 20 reference units in from the edges.
    GameObject& badge =
        AddAnchored("Badge", nullptr, {1, 1}, {1, 1}, {1, 1}, {100, 50}, {-10, -20});
    auto* scaler = canvasObject.GetComponent<engine::CanvasScaler>();
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " match " << c.match);
        engine::Screen::SetSurfaceSize(c.width, c.height);
        scaler->SetMatchWidthOrHeight(c.match);
        Step();
        EXPECT_NEAR(canvas.scaleFactor(), c.scale, 1e-4f);
        const Rect root = RectOf(canvasObject).rect();
        EXPECT_NEAR(root.width * c.scale, static_cast<float>(c.width), 1e-2f);
        EXPECT_NEAR(root.height * c.scale, static_cast<float>(c.height), 1e-2f);
        const Rect onScreen = ScreenRect(badge);
        EXPECT_NEAR(onScreen.xMax(), static_cast<float>(c.width) - 10.0f * c.scale, 1e-2f);
        EXPECT_NEAR(onScreen.yMax(), static_cast<float>(c.height) - 20.0f * c.scale, 1e-2f);
        EXPECT_NEAR(onScreen.width, 100.0f * c.scale, 1e-2f);
    }
}

TEST_F(CanvasPlacementTest, StretchedAndPivotedChildrenFollowTheirParentsThisFrame) {
    GameObject& panel = Add("Panel", nullptr, {400, 300}, {0, 0});
    // Stretched with a 20 unit margin left and right, 10 top and bottom.
    GameObject& inner =
        AddAnchored("Inner", &panel, {0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -20}, {0, 0});
    // Bottom-left corner pinned, pivot at its own bottom-left.
    GameObject& corner = AddAnchored("Corner", &inner, {0, 0}, {0, 0}, {0, 0}, {30, 30}, {5, 5});
    Step();
    EXPECT_EQ(ScreenRect(panel), Rect(160, 490, 400, 300));
    EXPECT_EQ(ScreenRect(inner), Rect(180, 500, 360, 280));
    EXPECT_EQ(ScreenRect(corner), Rect(185, 505, 30, 30));

    // The panel grows; its children hold their anchors within the same frame.
    RectOf(panel).SetSizeDelta({600, 500});
    Step();
    EXPECT_EQ(ScreenRect(inner), Rect(80, 400, 560, 480));
    EXPECT_EQ(ScreenRect(corner), Rect(85, 405, 30, 30));
    EXPECT_EQ(RectOf(corner).anchoredPosition(), Vector2(5, 5));
}

TEST_F(CanvasPlacementTest, ScaledAndRotatedParentsCarryTheirChildren) {
    GameObject& panel = Add("Panel", nullptr, {200, 100}, {0, 0});
    GameObject& child = Add("Child", &panel, {20, 20}, {50, 0});
    RectOf(panel).SetLocalScale({2, 2, 1});
    Step();
    EXPECT_EQ(ScreenRect(child), Rect(360 + 100 - 20, 640 - 20, 40, 40));
    RectOf(panel).SetLocalEulerAngles({0, 0, 90});
    Step();
    // Turned a quarter counter-clockwise: the child now lies above the centre.
    const Rect turned = ScreenRect(child);
    EXPECT_NEAR(turned.center().x, 360.0f, 1e-3f);
    EXPECT_NEAR(turned.center().y, 640.0f + 100.0f, 1e-3f);
}

TEST_F(CanvasPlacementTest, LocalPositionSetByCodeBecomesTheAnchoredPosition) {
    GameObject& panel = Add("Panel", nullptr, {400, 400}, {0, 0});
    // Anchored to the panel's top-left corner.
    GameObject& icon =
        AddAnchored("Icon", &panel, {0, 1}, {0, 1}, {0.5f, 0.5f}, {50, 50}, {25, -25});
    Step();
    RectOf(icon).SetLocalPosition({10, 20, 0});
    // Something else changes in the same frame, so the canvas rebuilds its tree.
    Add("Other", nullptr);
    Step();
    EXPECT_EQ(RectOf(icon).localPosition(), Vector3(10, 20, 0));
    EXPECT_EQ(RectOf(icon).anchoredPosition(), Vector2(10 + 200, 20 - 200));

    // The anchored position holds when the panel resizes later.
    RectOf(panel).SetSizeDelta({200, 200});
    Step();
    EXPECT_EQ(RectOf(icon).localPosition(), Vector3(10 + 100, 20 - 100, 0));
    // And setting the anchored position moves the object again.
    RectOf(icon).SetAnchoredPosition({0, 0});
    Step();
    EXPECT_EQ(RectOf(icon).localPosition(), Vector3(-100, 100, 0));
}

TEST_F(CanvasPlacementTest, WorldSpaceCanvasKeepsItsTransformAndSize) {
    GameObject& label = GameObject::Create("Label", true);
    label.AddComponent<engine::Canvas>().SetRenderMode(engine::RenderMode::WorldSpace);
    RectOf(label).SetSizeDelta({2, 1});
    RectOf(label).SetAnchoredPosition({5, 3});
    GameObject& bar = AddAnchored("Bar", &label, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    Step();
    EXPECT_EQ(RectOf(label).rect().size(), Vector2(2, 1));
    EXPECT_EQ(RectOf(label).localPosition(), Vector3(5, 3, 0));
    EXPECT_EQ(RectOf(bar).rect().size(), Vector2(2, 1));
}

}  // namespace
