/*
 * Checks what DebugManager and ShowFPS draw without putting anything on a screen. A recording Gui
 * stands in for the real one: it stores the draw calls in order and returns scripted clicks,
 * window positions and scroll positions. Tests hand it to OnGUI, usually through Pass, then
 * inspect the record or the manager's static state. Positions returned in one pass are expected to
 * come back as input in the next, which is how dragging and scrolling are tested.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/services/DebugManager.h"
#include "core/services/ShowFPS.h"
#include "engine/app/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/debugui/Gui.h"
#include "engine/debugui/ImGuiLayer.h"
#include "game/services/ServicesTest.h"

namespace {

using engine::Color;
using engine::GuiStyle;
using engine::Rect;
using engine::TextAnchor;
using engine::Vector2;

// A Gui that records what is drawn and answers as scripted: the button whose text is `press`
// is clicked, windows and scroll views report the positions set here.
class RecordingGui final : public engine::Gui {
public:
    // One record shape serves all calls. Fields that a call has no value for stay at their
    // defaults, and width is filled in just for spaces and layout labels; a scroll view keeps its
    // size in rect instead.
    struct Drawn {
        std::string what;
        std::string text;
        Rect rect;
        GuiStyle style;
        float width = 0.0f;
    };

    // Compared with the whole button text. Left empty, it clicks neither ShowError nor Clear.
    std::string press;
    // While unset, the window stays where the caller put it; a value plays the part of a user
    // dragging it.
    std::optional<Rect> windowMovedTo;
    std::optional<Vector2> scrolledTo;
    std::vector<Drawn> drawn;
    // The position the caller passed in, kept apart from the one returned, so a test can see what
    // the caller remembered from an earlier pass.
    Rect windowGiven;
    Vector2 scrollGiven;

    std::vector<std::string> Texts(const std::string& what) const {
        std::vector<std::string> texts;
        for (const Drawn& d : drawn) {
            if (d.what == what) texts.push_back(d.text);
        }
        return texts;
    }
    // Returns the first match, or null if there is none. The pointer leads into drawn, so it is
    // valid only while this Gui lives and records nothing more.
    const Drawn* Find(const std::string& what, const std::string& text) const {
        for (const Drawn& d : drawn) {
            if (d.what == what && d.text == text) return &d;
        }
        return nullptr;
    }

    bool Button(const Rect& rect, std::string_view text, const GuiStyle& style) override {
        drawn.push_back({"button", std::string(text), rect, style});
        // The click is reported in the same call that records the button, so the caller reacts to
        // it within the running pass.
        return text == press;
    }
    void Label(const Rect& rect, std::string_view text, const GuiStyle& style) override {
        drawn.push_back({"label", std::string(text), rect, style});
    }
    Rect Window(int id, const Rect& rect, const std::function<void()>& contents,
                std::string_view title, const GuiStyle& style) override {
        // Title and id are joined into one text, so title "Debug Error Window" with id 1 is looked
        // up as "Debug Error Window#1".
        drawn.push_back({"window", std::string(title) + "#" + std::to_string(id), rect, style});
        windowGiven = rect;
        // The contents run between the window record and its end record, which lets the order of
        // records show what was drawn inside.
        contents();
        drawn.push_back({"end window", {}, {}, {}});
        return windowMovedTo.value_or(rect);
    }
    Vector2 BeginScrollView(Vector2 position, bool alwaysShowVertical, float width,
                            float height) override {
        drawn.push_back(
            {"scroll", alwaysShowVertical ? "vertical bar" : "", {0, 0, width, height}, {}});
        // Given and returned positions are kept apart here for the same reason as for the window.
        scrollGiven = position;
        return scrolledTo.value_or(position);
    }
    void EndScrollView() override { drawn.push_back({"end scroll", {}, {}, {}}); }
    void Space(float pixels) override { drawn.push_back({"space", {}, {}, {}, pixels}); }
    void LayoutLabel(std::string_view text, const GuiStyle& style, float width) override {
        drawn.push_back({"layout label", std::string(text), {}, style, width});
    }
};

class DiagnosticsDrawTest : public ServicesTest {
protected:
    DiagnosticsDrawTest()
        : manager_(engine::GameObject::Create("Debug").AddComponent<DebugManager>()) {}

    // One GUI pass of the manager; `press` names the button clicked in it.
    RecordingGui Pass(const std::string& press = {}) {
        // A new recorder for each pass keeps clicks and records from leaking into the next one;
        // what carries over lives in the manager.
        RecordingGui gui;
        gui.press = press;
        manager_.OnGUI(gui);
        return gui;
    }

    DebugManager& manager_;
    // The expected rectangles follow the screen size instead of assuming a fixed resolution.
    const float width_ = static_cast<float>(engine::Screen::width());
    const float height_ = static_cast<float>(engine::Screen::height());
};

TEST_F(DiagnosticsDrawTest, TheTwoButtonsAreDrawnEveryPassInLargeWhiteText) {
    const RecordingGui gui = Pass();
    ASSERT_EQ(gui.Texts("button"), (std::vector<std::string>{"ShowError", "Clear"}));
    EXPECT_EQ(gui.drawn[0].rect, Rect(25, 25, 200, 100));
    EXPECT_EQ(gui.drawn[1].rect, Rect(250, 25, 200, 100));
    for (const auto& button : {gui.drawn[0], gui.drawn[1]}) {
        EXPECT_EQ(button.style.fontSize, 35);
        EXPECT_EQ(button.style.alignment, TextAnchor::MiddleCenter);
        EXPECT_EQ(button.style.textColor, Color::white);
    }
    EXPECT_TRUE(gui.Texts("window").empty()) << "hidden until ShowError";
}

TEST_F(DiagnosticsDrawTest, ShowErrorTogglesTheWindowAndClearEmptiesTheList) {
    DebugManager::Log("first");
    RecordingGui gui = Pass("ShowError");
    EXPECT_TRUE(DebugManager::DebugInfo);
    EXPECT_EQ(gui.Texts("button"), std::vector<std::string>{"ShowError"})
        << "Clear is left out of the pass ShowError was pressed in";
    EXPECT_EQ(gui.Texts("window"), std::vector<std::string>{"Debug Error Window#1"});

    Pass("ShowError");
    EXPECT_FALSE(DebugManager::DebugInfo);
    EXPECT_EQ(DebugManager::errorInfoList().size(), 1u) << "hiding keeps the list";
    EXPECT_TRUE(Pass().Texts("window").empty());

    Pass("Clear");
    EXPECT_TRUE(DebugManager::errorInfoList().empty());
    EXPECT_FALSE(DebugManager::DebugInfo);
}

TEST_F(DiagnosticsDrawTest, TheWindowListsEveryMessageInArrivalOrder) {
    // Setting the flag opens the window without a click, so the pass below draws both buttons.
    DebugManager::DebugInfo = true;
    for (const char* message : {"a", "未找到对应的特效预制体:Boom", "c"})
        DebugManager::Log(message);
    const RecordingGui gui = Pass();

    const RecordingGui::Drawn* window = gui.Find("window", "Debug Error Window#1");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->rect, Rect(0, 150, width_ - 20, height_ - 300));
    EXPECT_EQ(window->style.fontSize, 35);
    const RecordingGui::Drawn* scroll = gui.Find("scroll", "vertical bar");
    ASSERT_NE(scroll, nullptr);
    // The view starts at 0, 0 because the recorder gets only a width and a height for it; the size
    // has to equal that of the window.
    EXPECT_EQ(scroll->rect, Rect(0, 0, width_ - 20, height_ - 300));
    EXPECT_EQ(gui.scrollGiven, Vector2(0, 0));

    std::vector<std::string> order;
    for (const RecordingGui::Drawn& d : gui.drawn) order.push_back(d.what);
    // The messages must lie between scroll and end scroll, and those between window and end
    // window; a missing or misplaced end call would break this order.
    EXPECT_EQ(order, (std::vector<std::string>{"button", "button", "window", "scroll", "space",
                                               "layout label", "layout label", "layout label",
                                               "end scroll", "end window"}));
    EXPECT_EQ(gui.Texts("layout label"),
              (std::vector<std::string>{"a", "未找到对应的特效预制体:Boom", "c"}));
    for (const RecordingGui::Drawn& d : gui.drawn) {
        if (d.what == "space") {
            EXPECT_FLOAT_EQ(d.width, 30.0f);
        }
        if (d.what != "layout label") continue;
        EXPECT_EQ(d.style.fontSize, 35);
        EXPECT_TRUE(d.style.wordWrap);
        EXPECT_FLOAT_EQ(d.width, width_ - 20) << "messages wrap inside the view";
    }
}

TEST_F(DiagnosticsDrawTest, WindowAndScrollPositionsCarryFromPassToPass) {
    DebugManager::DebugInfo = true;
    // Stands for a pass in which the user moves the window from its default place to (40, 300) and
    // scrolls down by 120.
    RecordingGui dragged;
    dragged.windowMovedTo = Rect(40, 300, width_ - 20, height_ - 300);
    dragged.scrolledTo = Vector2(0, 120);
    manager_.OnGUI(dragged);

    // This pass scripts no movement, so the positions it receives can only be those the manager
    // kept from the one before.
    const RecordingGui next = Pass();
    EXPECT_EQ(next.windowGiven, Rect(40, 300, width_ - 20, height_ - 300));
    EXPECT_EQ(next.scrollGiven, Vector2(0, 120));
}

TEST_F(DiagnosticsDrawTest, ShowFpsDrawsItsRateInBlackAtTheBottomLeft) {
    ShowFPS& fps = engine::GameObject::Create("Fps").AddComponent<ShowFPS>();
    Step(20);
    // The full second lets a measuring window complete; before the first one does, the label still
    // shows 0.00.
    StepSeconds(1.0f);
    RecordingGui gui;
    fps.OnGUI(gui);
    ASSERT_EQ(gui.drawn.size(), 1u);
    EXPECT_EQ(gui.drawn[0].what, "label");
    EXPECT_EQ(gui.drawn[0].text, "FPS:60.00");
    EXPECT_EQ(gui.drawn[0].rect, Rect(0, height_ - 35, 200, 200));
    EXPECT_EQ(gui.drawn[0].style.fontSize, 35);
    EXPECT_EQ(gui.drawn[0].style.textColor, Color::black);
}

TEST_F(DiagnosticsDrawTest, BothComponentsJoinTheOverlayWhileEnabled) {
    ShowFPS& fps = engine::GameObject::Create("Fps").AddComponent<ShowFPS>();
    // Held by reference, so the check after SetActive sees the updated list without fetching it
    // again.
    const auto& joined = engine::ImGuiLayer::Current().behaviours();
    EXPECT_EQ(joined, (std::vector<engine::GuiBehaviour*>{&manager_, &fps}));
    // Switching the game object off takes its component out of the overlay, while ShowFPS, on
    // another object, stays.
    manager_.gameObject().SetActive(false);
    EXPECT_EQ(joined, std::vector<engine::GuiBehaviour*>{&fps});
}

}  // namespace
