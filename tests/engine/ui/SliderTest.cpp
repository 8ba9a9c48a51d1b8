// Sliders: clamping, whole numbers, the value event, the fill and handle, and pointer input.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UITest.h"

namespace {

using engine::GameObject;
using engine::Slider;
using engine::Vector2;
using PE = engine::PointerEvent::Type;

class SliderTest : public ui_test::UITest {
protected:
    SliderTest() {
        // A 200 x 20 slider in the middle of the screen: a fill area with a fill, and a handle
        // area with a 20 x 20 handle.
        GameObject& object = Add("Slider", nullptr, {200, 20});
        object.AddComponent<engine::Image>();
        GameObject& fillArea =
            AddAnchored("Fill Area", &object, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        fill = &AddAnchored("Fill", &fillArea, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        GameObject& handleArea =
            AddAnchored("Handle Area", &object, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        handle = &AddAnchored("Handle", &handleArea, {0, 0}, {0, 1}, {0.5f, 0.5f}, {20, 0}, {0, 0});
        handle->AddComponent<engine::Image>();
        slider = &object.AddComponent<Slider>();
        slider->SetFillRect(&RectOf(*fill));
        slider->SetHandleRect(&RectOf(*handle));
        slider->onValueChanged.AddListener([this](float v) { events.push_back(v); });
        Step();
    }
    Slider* slider = nullptr;
    GameObject* fill = nullptr;
    GameObject* handle = nullptr;
    std::vector<float> events;
};

TEST_F(SliderTest, ClampsRoundsAndReportsOnlyChanges) {
    slider->SetMaxValue(10);
    const struct {
        bool whole;
        float input;
        float value;
    } cases[] = {{false, 12, 10}, {false, -1, 0},  {false, 3.25f, 3.25f},
                 {true, 3.4f, 3}, {true, 3.6f, 4}, {true, 4.2f, 4}};
    for (const auto& c : cases) {
        slider->SetWholeNumbers(c.whole);
        slider->SetValue(c.input);
        EXPECT_EQ(slider->value(), c.value) << c.input;
    }
    // 12 -> 10, -1 -> 0, 3.25, whole: 3, 4; 4.2 rounds to 4 again, no event.
    EXPECT_EQ(events, (std::vector<float>{10, 0, 3.25f, 3, 4}));

    events.clear();
    slider->SetValueWithoutNotify(7);
    EXPECT_TRUE(events.empty());
    // Narrowing the range pulls the value in and says so.
    slider->SetMaxValue(5);
    EXPECT_EQ(slider->value(), 5);
    EXPECT_EQ(events, (std::vector<float>{5}));
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 1.0f);
    slider->SetMinValue(5);
    EXPECT_EQ(slider->normalizedValue(), 0.0f);
}

TEST_F(SliderTest, FillAndHandleFollowTheValueInEveryDirection) {
    const struct {
        Slider::Direction direction;
        Vector2 fillMin, fillMax, handleMin, handleMax;
    } cases[] = {
        {Slider::Direction::LeftToRight, {0, 0}, {0.25f, 1}, {0.25f, 0}, {0.25f, 1}},
        {Slider::Direction::RightToLeft, {0.75f, 0}, {1, 1}, {0.75f, 0}, {0.75f, 1}},
        {Slider::Direction::BottomToTop, {0, 0}, {1, 0.25f}, {0, 0.25f}, {1, 0.25f}},
        {Slider::Direction::TopToBottom, {0, 0.75f}, {1, 1}, {0, 0.75f}, {1, 0.75f}},
    };
    slider->SetValue(0.25f);
    for (const auto& c : cases) {
        slider->SetDirection(c.direction);
        EXPECT_EQ(RectOf(*fill).anchorMin(), c.fillMin);
        EXPECT_EQ(RectOf(*fill).anchorMax(), c.fillMax);
        EXPECT_EQ(RectOf(*handle).anchorMin(), c.handleMin);
        EXPECT_EQ(RectOf(*handle).anchorMax(), c.handleMax);
    }
    // A filled image shows the value through its fill amount instead.
    auto& image = fill->AddComponent<engine::Image>();
    image.SetType(engine::Image::Type::Filled);
    slider->SetDirection(Slider::Direction::LeftToRight);
    slider->SetValue(0.5f);
    EXPECT_FLOAT_EQ(image.fillAmount(), 0.5f);
    EXPECT_EQ(RectOf(*fill).anchorMax(), Vector2(1, 1));
}

TEST_F(SliderTest, PressAndDragSetTheValueFromThePointer) {
    // The slider spans x 260..460 on screen.
    Pointer(PE::Down, {310, 640});
    Step();
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    // No drag threshold for sliders: the first movement drags.
    Pointer(PE::Move, {312, 640});
    Step();
    EXPECT_FLOAT_EQ(slider->value(), 0.26f);
    Pointer(PE::Move, {600, 700});
    Pointer(PE::Up, {600, 700});
    Step();
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);

    // A press on the handle keeps its offset: the value does not jump.
    slider->SetValue(0.5f);
    Step();
    Pointer(PE::Down, {365, 640});
    Step();
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
    Pointer(PE::Move, {385, 640});
    Pointer(PE::Up, {385, 640});
    Step();
    EXPECT_FLOAT_EQ(slider->value(), 0.6f);

    slider->SetInteractable(false);
    Tap({260, 640});
    EXPECT_FLOAT_EQ(slider->value(), 0.6f);
}

}  // namespace
