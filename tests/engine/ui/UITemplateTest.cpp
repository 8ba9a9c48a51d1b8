// UI components set from template JSON: every kind of field the windows' templates use.
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/assets/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UITest.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

using engine::Color;
using engine::GameObject;

class UITemplateTest : public ui_test::UITest {
protected:
    // The third path is the data directory next to this source file. It comes from __FILE__, so
    // the source tree has to be present where the test runs.
    UITemplateTest() {
        engine::Application::SetPaths(dataDir(), dataDir() / "StreamingAssets",
                                      std::filesystem::path(__FILE__).parent_path() / "data");
    }
    template <class T>
    T& At(const char* path) {
        // Paths are relative to the panel. An empty path means the panel itself and must not leave
        // a trailing slash. Instantiate adds "(Clone)" to the name.
        GameObject* object = Find(std::string("Canvas/Panel(Clone)") + (*path ? "/" : "") + path);
        EXPECT_NE(object, nullptr) << path;
        T* component = object->GetComponent<T>();
        EXPECT_NE(component, nullptr) << path;
        return *component;
    }
};

TEST_F(UITemplateTest, EveryComponentTakesItsFieldsFromTheTemplate) {
    // The canvas is passed as the parent, which is why every lookup starts at "Canvas". Nothing
    // below can be found without the panel, so a failure ends the test here.
    ASSERT_NE(engine::Resources::Instantiate("UI/Panel", &canvasObject.transform()), nullptr);
    // Checked before the first frame, so that an error logged while the template is read shows up
    // ahead of the field checks that it may upset.
    EXPECT_EQ(CountLog(engine::LogLevel::Error), 0);
    Step();

    auto& group = At<engine::CanvasGroup>("");
    EXPECT_EQ(group.alpha(), 0.5f);
    EXPECT_FALSE(group.blocksRaycasts());
    auto& column = At<engine::VerticalLayoutGroup>("");
    // Four different numbers, so that two sides swapped while reading would be noticed. The cell
    // size and spacing of the grid below are unequal for the same reason.
    EXPECT_EQ(column.padding(), (engine::RectOffset{1, 2, 3, 4}));
    EXPECT_EQ(column.spacing(), 6);
    EXPECT_EQ(column.childAlignment(), engine::TextAnchor::MiddleCenter);
    EXPECT_FALSE(column.childControlWidth());
    EXPECT_FALSE(column.childForceExpandHeight());
    auto& fitter = At<engine::ContentSizeFitter>("");
    EXPECT_EQ(fitter.horizontalFit(), engine::ContentSizeFitter::FitMode::MinSize);
    EXPECT_EQ(fitter.verticalFit(), engine::ContentSizeFitter::FitMode::PreferredSize);

    auto& title = At<engine::Text>("Title");
    // Text outside ASCII has to come through the JSON unchanged.
    EXPECT_EQ(title.text(), "标题");
    EXPECT_EQ(title.fontSize(), 28);
    EXPECT_EQ(title.alignment(), engine::TextAnchor::MiddleCenter);
    EXPECT_EQ(title.color(), Color::red);
    EXPECT_EQ(title.horizontalOverflow(), engine::HorizontalWrapMode::Overflow);
    EXPECT_EQ(title.verticalOverflow(), engine::VerticalWrapMode::Overflow);
    EXPECT_EQ(title.lineSpacing(), 1.5f);
    EXPECT_FALSE(title.supportRichText());
    EXPECT_FALSE(title.raycastTarget());

    auto& okImage = At<engine::Image>("Ok");
    EXPECT_EQ(okImage.type(), engine::Image::Type::Filled);
    EXPECT_EQ(okImage.fillAmount(), 0.5f);
    EXPECT_EQ(okImage.fillMethod(), engine::Image::FillMethod::Vertical);
    EXPECT_EQ(okImage.fillOrigin(), engine::Image::kOriginTop);
    EXPECT_TRUE(okImage.preserveAspect());
    auto& ok = At<engine::Button>("Ok");
    // References in the template are compared by address: they must lead to the component inside
    // this very clone, not to an equal one elsewhere. The same holds for the slider's fill, the
    // toggle's group and graphic, and the scroll view's content.
    EXPECT_EQ(ok.targetGraphic(), &okImage);
    EXPECT_FALSE(ok.interactable());
    EXPECT_EQ(ok.colorMultiplier(), 2);
    // Not interactable: the disabled colour, doubled, tints the image.
    EXPECT_EQ(okImage.fadeColor(), Color(0, 0, 0, 128.0f / 255.0f) * 2.0f);

    auto& slider = At<engine::Slider>("Slider");
    EXPECT_EQ(slider.fillRect(), &RectOf(*Find("Canvas/Panel(Clone)/Slider/Fill Area/Fill")));
    EXPECT_EQ(slider.direction(), engine::Slider::Direction::BottomToTop);
    EXPECT_TRUE(slider.wholeNumbers());
    // 3.7 comes in clamped and rounded.
    EXPECT_EQ(slider.value(), 4);
    // The slider runs from bottom to top, so only y follows the value and x stays at 1. The 0.75
    // is the place of the rounded 4 within the slider's range; an unrounded 3.7 would end lower.
    EXPECT_EQ(slider.fillRect()->anchorMax(), engine::Vector2(1, 0.75f));

    auto& toggle = At<engine::Toggle>("Tabs/Tab");
    EXPECT_EQ(toggle.group(), &At<engine::ToggleGroup>("Tabs"));
    EXPECT_EQ(toggle.graphic(), &At<engine::Image>("Tabs/Tab/Check"));
    // It can still be off after a frame because its group allows that; otherwise the group would
    // have turned on its first toggle.
    EXPECT_FALSE(toggle.isOn());
    EXPECT_TRUE(At<engine::ToggleGroup>("Tabs").allowSwitchOff());
    auto& grid = At<engine::GridLayoutGroup>("Tabs");
    EXPECT_EQ(grid.cellSize(), engine::Vector2(40, 30));
    EXPECT_EQ(grid.spacing(), engine::Vector2(2, 3));
    EXPECT_EQ(grid.startCorner(), engine::GridLayoutGroup::Corner::UpperRight);
    EXPECT_EQ(grid.startAxis(), engine::GridLayoutGroup::Axis::Vertical);
    EXPECT_EQ(grid.constraint(), engine::GridLayoutGroup::Constraint::FixedColumnCount);
    EXPECT_EQ(grid.constraintCount(), 3);
    auto& element = At<engine::LayoutElement>("Tabs/Tab");
    EXPECT_TRUE(element.ignoreLayout());
    EXPECT_EQ(element.preferredWidth(), 9);

    auto& scroll = At<engine::ScrollRect>("List");
    EXPECT_EQ(scroll.content(), &RectOf(*Find("Canvas/Panel(Clone)/List/Content")));
    // The view clips against its own rectangle here, not against a separate child.
    EXPECT_EQ(scroll.viewport(), &RectOf(*Find("Canvas/Panel(Clone)/List")));
    EXPECT_FALSE(scroll.horizontal());
    EXPECT_EQ(scroll.movementType(), engine::ScrollRect::MovementType::Clamped);
    // An exact comparison: the number has to reach the field as 0.3f, with no arithmetic on the
    // way.
    EXPECT_EQ(scroll.elasticity(), 0.3f);
    EXPECT_FALSE(scroll.inertia());
    EXPECT_EQ(scroll.decelerationRate(), 0.5f);
    EXPECT_FALSE(At<engine::Mask>("List/Content").showMaskGraphic());
    EXPECT_EQ(At<engine::RawImage>("List/Content").uvRect(), engine::Rect(0, 0, 0.5f, 0.5f));
}

}  // namespace
