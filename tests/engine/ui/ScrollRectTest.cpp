// Scroll views: normalized positions, clamped and elastic movement, inertia.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UITest.h"

namespace {

using engine::GameObject;
using engine::ScrollRect;
using engine::Vector2;
using PE = engine::PointerEvent::Type;

class ScrollRectTest : public ui_test::UITest {
protected:
    // A 200 x 200 view in the middle of the screen over a 600 high column, top aligned.
    ScrollRectTest() {
        GameObject& view = Add("Scroll View", nullptr, {200, 200});
        view.AddComponent<engine::Image>();
        view.AddComponent<engine::RectMask2D>();
        content = &AddAnchored("Content", &view, {0, 1}, {1, 1}, {0.5f, 1}, {0, 600}, {0, 0});
        scroll = &view.AddComponent<ScrollRect>();
        scroll->SetContent(&RectOf(*content));
        scroll->SetHorizontal(false);
        scroll->onValueChanged.AddListener([this](Vector2 p) { positions.push_back(p); });
        Step();
    }
    float ContentY() const { return RectOf(*content).anchoredPosition().y; }
    // Presses in the view, drags by dy over `frames` frames, and releases unless told not to.
    void DragBy(float dy, int frames, bool release = true) {
        Pointer(PE::Down, {360, 640});
        Step();
        for (int i = 1; i <= frames; ++i) {
            Pointer(PE::Move, {360, 640 + dy * static_cast<float>(i) / static_cast<float>(frames)});
            Step();
        }
        if (release) {
            Pointer(PE::Up, {360, 640 + dy});
            Step();
        }
    }

    GameObject* content = nullptr;
    ScrollRect* scroll = nullptr;
    std::vector<Vector2> positions;
};

TEST_F(ScrollRectTest, NormalizedPositionMapsTheHiddenPartOfTheContent) {
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
    const struct {
        float normalized;
        float contentY;
    } cases[] = {{0.0f, 400}, {0.5f, 200}, {0.25f, 300}, {1.0f, 0}};
    for (const auto& c : cases) {
        scroll->SetVerticalNormalizedPosition(c.normalized);
        EXPECT_NEAR(ContentY(), c.contentY, 1e-3f) << c.normalized;
        EXPECT_NEAR(scroll->verticalNormalizedPosition(), c.normalized, 1e-5f);
    }
    // Content no taller than the view has nothing hidden.
    RectOf(*content).SetSizeDelta({0, 150});
    Step();
    EXPECT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
}

TEST_F(ScrollRectTest, ClampedMovementStopsAtTheEdges) {
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    scroll->SetInertia(false);
    // The drag starts with the first move (30 units, past the threshold); the content follows
    // the pointer from there.
    DragBy(150, 5);
    EXPECT_NEAR(ContentY(), 120, 1e-3f);
    DragBy(1000, 5);
    EXPECT_NEAR(ContentY(), 400, 1e-3f);
    DragBy(-1000, 5);
    EXPECT_NEAR(ContentY(), 0, 1e-3f);
    ASSERT_FALSE(positions.empty());
    EXPECT_NEAR(positions.back().y, 1.0f, 1e-5f);
}

TEST_F(ScrollRectTest, ElasticContentStretchesPastTheEdgeAndSpringsBack) {
    scroll->SetInertia(false);
    DragBy(-100, 5, false);
    // Pulled down past the top: it moves, but less than the pointer.
    EXPECT_LT(ContentY(), 0);
    EXPECT_GT(ContentY(), -100);
    EXPECT_TRUE(scroll->dragging());
    Pointer(PE::Up, {360, 540});
    Step();
    EXPECT_FALSE(scroll->dragging());
    Step(120);
    EXPECT_NEAR(ContentY(), 0, 1e-3f);
    EXPECT_EQ(scroll->velocity(), Vector2(0, 0));
}

TEST_F(ScrollRectTest, InertiaGlidesOnAfterReleaseAndSettles) {
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    DragBy(120, 6);
    const float released = ContentY();
    EXPECT_GT(scroll->velocity().y, 0);
    Step(5);
    EXPECT_GT(ContentY(), released);
    Step(600);
    EXPECT_EQ(scroll->velocity(), Vector2(0, 0));
    EXPECT_LE(ContentY(), 400);
    // A new press stops the glide at once.
    scroll->SetVelocity({0, -500});
    Pointer(PE::Down, {360, 640});
    Step();
    EXPECT_EQ(scroll->velocity(), Vector2(0, 0));
}

}  // namespace
