/*
 * Drives the debug GUI through whole engine frames and judges it by the pixels, clicks and
 * rectangles that come out. Each test hands a callback to a Drawer component, queues pointer
 * events if it needs them, steps the engine and then reads the frame back or checks variables the
 * callback wrote. Callbacks capture test locals by reference, so a test can change what is drawn
 * between steps. The headless test at the end covers the same components with no display.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/debugui/Gui.h"
#include "engine/debugui/GuiBehaviour.h"
#include "engine/debugui/ImGuiLayer.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "support/OffscreenDisplayTest.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Gui;
using engine::GuiStyle;
using engine::Input;
using engine::PointerEvent;
using engine::Rect;
using engine::Vector2;

constexpr int kSize = 256;

// Draws what the test gives it and counts its passes.
class Drawer final : public engine::GuiBehaviour {
public:
    std::function<void(Gui&)> draw;
    int passes = 0;

    void OnGUI(Gui& gui) override {
        ++passes;
        if (draw) draw(gui);
    }
};

// The callback runs on every later GUI pass, so whatever it captures by reference must outlive the
// last Step in which the drawer exists.
Drawer& MakeDrawer(std::function<void(Gui&)> draw) {
    Drawer& drawer = GameObject::Create("Gui").AddComponent<Drawer>();
    drawer.draw = std::move(draw);
    return drawer;
}

GuiStyle White(int fontSize) {
    GuiStyle style;
    style.fontSize = fontSize;
    style.textColor = Color::white;
    return style;
}

// A pointer event at a point given with the origin top-left, as the GUI sees it.
PointerEvent At(PointerEvent::Type type, float x, float y) {
    PointerEvent event;
    event.type = type;
    // Input counts y from the bottom, so y is flipped: a point 45 below the top of the 256 high
    // display is queued at 211.
    event.position = {x, static_cast<float>(kSize) - y};
    return event;
}

class ImGuiLayerTest : public testing_support::OffscreenDisplayTest<kSize> {};

TEST_F(ImGuiLayerTest, ChineseTextShowsItsOwnGlyphsFromTheFirstFrame) {
    const Rect box(10, 10, 200, 60);
    std::string text = "诊断窗口";
    MakeDrawer([&](Gui& gui) { gui.Label(box, text, White(35)); });
    Step();
    const std::vector<uint8_t> first = Frame();
    EXPECT_GT(Lit(first, box), 50);
    EXPECT_EQ(Lit(first, {10, 100, 200, 60}), 0) << "nothing outside the label";
    Step();
    EXPECT_EQ(Frame(), first) << "the first frame already had every glyph";

    // Missing glyphs would show as the fallback '?'.
    text = "????";
    Step();
    EXPECT_GT(Lit(Frame(), box), 0);
    EXPECT_NE(Frame(), first);
}

TEST_F(ImGuiLayerTest, LabelsAreClippedToTheirRectangleAndAligned) {
    // The box covers x from 100 to 130, far too narrow for the text; centring makes it overflow on
    // both sides, so both clip edges are tested.
    const Rect narrow(100, 40, 30, 40);
    GuiStyle centred = White(35);
    centred.alignment = engine::TextAnchor::MiddleCenter;
    MakeDrawer([&](Gui& gui) { gui.Label(narrow, "WWWWWWWW", centred); });
    Step();
    const std::vector<uint8_t> frame = Frame();
    EXPECT_GT(Lit(frame, narrow), 0);
    EXPECT_EQ(Lit(frame, {0, 0, 100, kSize}), 0) << "the overflow on the left is clipped";
    // 130 is the box's right edge, 100 + 30.
    EXPECT_EQ(Lit(frame, {130, 0, kSize - 130, kSize}), 0) << "and on the right";
}

TEST_F(ImGuiLayerTest, ButtonReportsEachClickOnce) {
    struct Case {
        const char* name;
        Vector2 at;
        int upFrame;  // frames after the press
        int clicks;
    };
    const Rect button(20, 20, 100, 50);
    const std::vector<Case> cases = {
        {"press and release in one frame", {70, 45}, 0, 1},
        {"release a frame later", {70, 45}, 1, 1},
        {"outside the button", {200, 200}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int clicks = 0;
        Drawer& drawer = MakeDrawer([&](Gui& gui) {
            if (gui.Button(button, "OK", White(20))) ++clicks;
        });
        // The button is on screen for one frame before the press is queued.
        Step();
        Input::QueuePointer(At(PointerEvent::Type::Down, c.at.x, c.at.y));
        // With upFrame 0 press and release arrive in the same frame, which must still count as one
        // click and not be lost.
        Input::QueuePointerLater(c.upFrame, At(PointerEvent::Type::Up, c.at.x, c.at.y));
        Step(4);
        EXPECT_EQ(clicks, c.clicks);
        // Five frames have been stepped, so there must have been at least five passes.
        EXPECT_GT(drawer.passes, 4);
        // The callback refers to this round's clicks, and the button would also still be there in
        // the next case, so the object goes before the round ends.
        engine::Object::Destroy(&drawer.gameObject());
        Step();
    }
}

TEST_F(ImGuiLayerTest, WindowGoesWhereItIsDraggedAndWhereTheCallerPutsIt) {
    Rect window(20, 40, 200, 150);
    MakeDrawer([&](Gui& gui) {
        // The returned rectangle is fed back in on the next pass; without that a drag would have
        // no lasting effect.
        window = gui.Window(
            1, window, [] {}, "Title", White(20));
    });
    Step();
    EXPECT_EQ(window, Rect(20, 40, 200, 150));
    // The press at y 48 lands in the title bar of a window whose top is at 40. Moving from (60,
    // 48) to (90, 88) shifts it by (30, 40), so (20, 40) becomes (50, 80) with its size unchanged.
    Input::QueuePointer(At(PointerEvent::Type::Down, 60, 48));
    Input::QueuePointerLater(1, At(PointerEvent::Type::Move, 90, 88));
    Input::QueuePointerLater(2, At(PointerEvent::Type::Up, 90, 88));
    Step(4);
    EXPECT_EQ(window, Rect(50, 80, 200, 150)) << "dragged by its title bar";
    const std::vector<uint8_t> frame = Frame();
    EXPECT_GT(Lit(frame, {50, 80, 200, 30}), 0);
    // The window now starts at x 50, so the strip up to 48 was partly covered before the drag and
    // must be empty.
    EXPECT_EQ(Lit(frame, {0, 0, 48, kSize}), 0) << "nothing left where it was";

    // A rectangle changed by the caller wins over the position the drag left behind.
    window = {0, 100, 120, 100};
    Step();
    EXPECT_EQ(window, Rect(0, 100, 120, 100));
}

TEST_F(ImGuiLayerTest, ScrollViewKeepsThePositionItWasGiven) {
    Vector2 scroll(0, 60);
    MakeDrawer([&](Gui& gui) {
        gui.Window(
            1, {0, 0, 200, 200},
            [&] {
                scroll = gui.BeginScrollView(scroll, true, 180, 120);
                // Thirty rows make the content much taller than the view, which leaves room for an
                // offset of 60.
                for (int i = 0; i < 30; ++i) gui.LayoutLabel(std::to_string(i), White(20), 150);
                gui.EndScrollView();
            },
            "List", White(20));
    });
    // The offset goes in and comes back on every pass, so several frames would expose any drift or
    // reset.
    Step(3);
    EXPECT_EQ(scroll, Vector2(0, 60));
}

TEST_F(ImGuiLayerTest, AThrowingDrawerIsLoggedAndTheOthersStillDraw) {
    MakeDrawer([](Gui& gui) {
        gui.Window(
            1, {0, 0, 100, 100},
            [&gui] {
                gui.BeginScrollView({}, true, 80, 80);
                // Thrown with both the scroll view and the window still open, so the layer has to
                // close them before the next drawer runs.
                throw std::runtime_error("broken overlay");
            },
            "Broken", White(20));
    });
    // This one leaves its scroll view open without throwing, which must not swallow the label
    // drawn after it.
    MakeDrawer([](Gui& gui) { gui.BeginScrollView({}, false, 50, 50); });
    const Rect box(120, 150, 120, 60);
    MakeDrawer([&](Gui& gui) { gui.Label(box, "Still here", White(20)); });
    Step(2);
    // At least one entry for each of the two frames: a drawer that threw is called again on the
    // next frame.
    EXPECT_GE(CountLog(engine::LogLevel::Exception, "broken overlay"), 2);
    EXPECT_GT(Lit(Frame(), box), 0);
}

// Without a display nothing is drawn, and no drawer runs.
class ImGuiLayerHeadlessTest : public testing_support::EngineTest {};

TEST_F(ImGuiLayerHeadlessTest, DrawersJoinWhileEnabledButNothingRunsWithoutADisplay) {
    Drawer& drawer = MakeDrawer([](Gui& gui) { gui.Label({0, 0, 10, 10}, "x", GuiStyle()); });
    Step(3);
    EXPECT_EQ(drawer.passes, 0);
    // Held by reference, so the check after SetEnabled(false) sees the live list, not a copy.
    const auto& joined = engine::ImGuiLayer::Current().behaviours();
    EXPECT_EQ(joined, std::vector<engine::GuiBehaviour*>{&drawer});
    drawer.SetEnabled(false);
    EXPECT_TRUE(joined.empty());
}

}  // namespace
