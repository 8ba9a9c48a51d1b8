// The template-driven behaviours: the pulsing arrow, the paged scroll view and the tab bar.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/ui_framework/UiFrameworkTest.h"
#include "ui/framework/ArrowTween.h"
#include "ui/framework/InteractionAnimationCtrl.h"
#include "ui/framework/PageView.h"
#include "ui/framework/UIRoot.h"

namespace ui_framework_test {
namespace {

using engine::Vector2;

class SmallBehavioursTest : public UiFrameworkTest {
protected:
    static engine::GameObject& Make(const char* path) {
        engine::GameObject* made = engine::Resources::Instantiate(path, UIRoot::workStation.get());
        EXPECT_NE(made, nullptr) << path;
        return *made;
    }
    // The cast is unchecked, so the transform passed in must really be a RectTransform.
    static engine::RectTransform& Rect(engine::Transform& t) {
        return static_cast<engine::RectTransform&>(t);
    }
};

TEST_F(SmallBehavioursTest, TheArrowPulsesOnlyWhileSwitchedOn) {
    engine::GameObject& arrow = engine::GameObject::Create("Arrow", true);
    arrow.transform().SetParent(UIRoot::workStation.get(), false);
    auto& tween = arrow.AddComponent<ArrowTween>();
    tween.SetTween(false);
    EXPECT_FALSE(arrow.activeSelf());
    // Read after the tween is switched off, so the comparison covers only the frames stepped while
    // it is off.
    const engine::Vector3 paused = arrow.transform().localScale();
    StepSeconds(0.1f);
    EXPECT_EQ(arrow.transform().localScale(), paused);
    tween.SetTween(true);
    EXPECT_TRUE(arrow.activeSelf());
    StepSeconds(0.1f);
    EXPECT_GT(arrow.transform().localScale().y, paused.y);
    EXPECT_GT(arrow.transform().localScale().x, paused.x);
}

TEST_F(SmallBehavioursTest, APageViewSnapsToTheNearestPage) {
    engine::GameObject& view = Make("Test/Pages");
    Step(2);
    // The content is 5 x 200 + 4 x 10 = 1040 wide, which leaves 840 to scroll in a view of 200.
    // One page step of 210 is therefore 210 / 840 = 0.25 of the range.
    auto& pages = *view.GetComponent<PageView>();
    auto& scroll = *view.GetComponent<engine::ScrollRect>();
    // Five pages 200 wide with 10 between them in a view 200 wide.
    EXPECT_EQ(pages.pages(), (std::vector<float>{0.0f, 0.25f, 0.5f, 0.75f, 1.0f}));
    std::vector<int32_t> changes;
    pages.OnPageChanged = engine::Callback<int32_t>(
        engine::CallbackToken{&changes, 0}, [&changes](int32_t page) { changes.push_back(page); });

    // A drag that ends exactly between two pages takes the lower one; the glide takes 0.25 s.
    engine::PointerEventData drag;
    // Halfway between page 2 at 0.5 and page 3 at 0.75. The position is set before the drag
    // begins, so the drag has no movement of its own and only the nearest-page choice is tested.
    scroll.SetHorizontalNormalizedPosition(0.625f);
    pages.OnBeginDrag(drag);
    pages.OnEndDrag(drag);
    EXPECT_EQ(changes, std::vector<int32_t>{2});
    // Two frames of 0.125 s add up to 0.25 s without rounding, so the glide has ended when the
    // position is read.
    StepSeconds(0.25f, 0.125f);
    EXPECT_FLOAT_EQ(scroll.horizontalNormalizedPosition(), 0.5f);

    // A drag carries on by its own movement times the sensitivity.
    pages.OnBeginDrag(drag);
    // Set after the drag began at 0.5, so the drag has moved 0.05. By position alone 0.55 is
    // nearest to page 2; page 3 is reached only because the carried movement takes it past the
    // midpoint at 0.625.
    scroll.SetHorizontalNormalizedPosition(0.55f);
    pages.OnEndDrag(drag);
    EXPECT_EQ(changes, (std::vector<int32_t>{2, 3}));

    // Page indexes run from 0 to 4, so 5 is the first one out of range. It logs a warning and
    // reports no page change, as the final list of changes shows.
    pages.PageTo(5);
    EXPECT_EQ(CountLog(engine::LogLevel::Warning, "页码不存在"), 1);
    // The position is checked with no frame in between, so PageTo must jump there and not glide
    // like the end of a drag.
    pages.PageTo(1);
    EXPECT_FLOAT_EQ(scroll.horizontalNormalizedPosition(), 0.25f);
    // Asking for the current page again must not report a change, so the list gains a single 1.
    pages.PageTo(1);
    EXPECT_EQ(changes, (std::vector<int32_t>{2, 3, 1}));
}

TEST_F(SmallBehavioursTest, AViewWithNothingToScrollIsOnePage) {
    engine::GameObject& view = Make("Test/NarrowPages");
    Step(2);
    auto& pages = *view.GetComponent<PageView>();
    // Without a scrollable width there are no fractions to work out, so the list holds the one
    // position 0, and a drag must still settle on page 0.
    EXPECT_EQ(pages.pages(), std::vector<float>{0.0f});
    engine::PointerEventData drag;
    pages.OnBeginDrag(drag);
    pages.OnEndDrag(drag);
    EXPECT_EQ(pages.pageIndex(), 0);
}

TEST_F(SmallBehavioursTest, TheSelectedTabGrowsAndTheOthersMakeRoom) {
    engine::GameObject& bar = Make("Test/TabBar");
    auto& tabs = *bar.GetComponent<InteractionAnimationCtrl>();
    engine::Transform& root = *bar.transform().Find("BottomRoot");
    // Four tabs share 720 - 2 x 10 with one of them half as wide again.
    const float w = 700.0f / 4.5f;
    EXPECT_FLOAT_EQ(tabs.normalButtonSize().x, w);
    // The first tab is selected: the height comes from the second.
    EXPECT_FLOAT_EQ(tabs.normalButtonSize().y, 80.0f);
    // What one tab should look like: its centre x, its size and which icon is on. A height of 0
    // means that the target height is not compared.
    struct Expected {
        float x;
        Vector2 size;
        bool selectIcon;
    };
    // The targets; the switch animation eases the tabs most of the way there.
    const auto check = [&root, &tabs](const std::vector<Expected>& expected) {
        const std::vector<engine::Vector3> places = tabs.CaculateDestiney();
        const std::vector<engine::Vector3> sizes = tabs.CaculateAfterScale();
        ASSERT_EQ(places.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE("tab " + std::to_string(i));
            engine::Transform& tab = *root.GetChild(static_cast<int>(i));
            EXPECT_FLOAT_EQ(places[i].x, expected[i].x);
            EXPECT_FLOAT_EQ(sizes[i].x, expected[i].size.x);
            // Targets are compared closely but the live tab only to within 3 units, as the easing
            // may not have finished.
            EXPECT_NEAR(tab.localPosition().x, expected[i].x, 3.0f);
            EXPECT_NEAR(Rect(tab).sizeDelta().x, expected[i].size.x, 3.0f);
            if (expected[i].size.y > 0.0f) {
                EXPECT_FLOAT_EQ(sizes[i].y, expected[i].size.y);
            }
            // The two icons are opposites, so a tab must show one of them and hide the other.
            EXPECT_EQ(tab.Find("bg/SelectIcon")->gameObject().activeSelf(), expected[i].selectIcon);
            EXPECT_EQ(tab.Find("bg/UnselectIcon")->gameObject().activeSelf(),
                      !expected[i].selectIcon);
        }
    };
    // Positions count from the middle of the bar, so the 700 units start at -350. Each centre is
    // the tab's left edge plus half its own width: with w about 155.56, the selected first tab
    // lies at -350 + 0.75w = -233.33 and the second at -350 + 2w = -38.89.
    const float left = -350.0f;
    StepSeconds(0.5f);
    check({{left + 0.5f * w + 0.25f * w, {1.5f * w, 96.0f}, true},
           {left + 1.5f * w + 0.5f * w, {w, 80.0f}, false},
           {left + 2.5f * w + 0.5f * w, {w, 80.0f}, false},
           {left + 3.5f * w + 0.5f * w, {w, 80.0f}, false}});

    // Turning the third tab on selects it.
    root.GetChild(2)->GetComponent<engine::Toggle>()->SetIsOn(true);
    EXPECT_EQ(tabs.selected(), 2);
    StepSeconds(0.5f);
    // Tabs left of the selected one now start at whole multiples of w, and only the tab to its
    // right is pushed along by the extra half width. The third tab's centre is -350 + 2.75w =
    // 77.78.
    check({{left + 0.5f * w, {w, 0.0f}, false},
           {left + 1.5f * w, {w, 0.0f}, false},
           {left + 2.5f * w + 0.25f * w, {1.5f * w, 0.0f}, true},
           {left + 3.5f * w + 0.5f * w, {w, 0.0f}, false}});
}

TEST_F(SmallBehavioursTest, AnotherSelectedTabTakesTheFirstTabsHeight) {
    engine::GameObject& bar = Make("Test/TabBarThird");
    auto& tabs = *bar.GetComponent<InteractionAnimationCtrl>();
    // The third tab is already selected when the bar is made, so the normal height can be read
    // from the first tab, which is not enlarged.
    EXPECT_EQ(tabs.selected(), 2);
    EXPECT_FLOAT_EQ(tabs.normalButtonSize().y, 70.0f);
}

TEST_F(SmallBehavioursTest, ATabBarWithOneTab) {
    // One tab, and a selected size that leaves the bar no width to share.
    engine::GameObject& bar = Make("Test/TabBarOne");
    auto& tabs = *bar.GetComponent<InteractionAnimationCtrl>();
    // There is no unselected tab to measure, so the height has to come from the only tab.
    EXPECT_FLOAT_EQ(tabs.normalButtonSize().y, 70.0f);
    // The shared width stops at 0 and does not go negative.
    EXPECT_FLOAT_EQ(tabs.normalButtonSize().x, 0.0f);
    // Half a second of frames lets the switch animation run, so an exception thrown there would be
    // counted too.
    StepSeconds(0.5f);
    EXPECT_EQ(tabs.selected(), 0);
    EXPECT_EQ(CountLog(engine::LogLevel::Exception), 0);
}

}  // namespace
}  // namespace ui_framework_test
