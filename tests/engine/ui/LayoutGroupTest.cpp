// Layout groups, layout elements and content size fitters.
#include <gtest/gtest.h>

#include <vector>

#include "engine/tasks/Waits.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UITest.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

using engine::GameObject;
using engine::LayoutElement;
using engine::TextAnchor;
using engine::Vector2;
using ui_test::Placed;
using ui_test::UITest;

// The widths a child asks for: it is not shrunk below the minimum, and gets the preferred width
// when there is room.
struct Wish {
    float min;
    float preferred;
};

class LayoutGroupTest : public UITest {
protected:
    // A 300 x 100 row holding children that wish for these widths (and 40 high).
    engine::HorizontalLayoutGroup& Row(const std::vector<Wish>& wishes, float width = 300.0f) {
        GameObject& row = Add("Row", nullptr, {width, 100});
        auto& group = row.AddComponent<engine::HorizontalLayoutGroup>();
        // Left, right, top, bottom. A 300 x 100 row keeps 280 x 90 for its children.
        group.SetPadding({10, 10, 5, 5});
        group.SetSpacing(5);
        for (size_t i = 0; i < wishes.size(); ++i) {
            // The child's own width equals its preferred width, so cases in which the group leaves
            // widths alone expect the same numbers as those in which it controls them.
            GameObject& child = Add("C" + std::to_string(i), &row, {wishes[i].preferred, 40});
            auto& element = child.AddComponent<LayoutElement>();
            element.SetMinWidth(wishes[i].min);
            element.SetPreferredWidth(wishes[i].preferred);
            element.SetPreferredHeight(40);
        }
        // Each call replaces the remembered row, and the helper below reads the latest one. It
        // must therefore not be used before a row is made or after that row is destroyed.
        row_ = &row;
        return group;
    }
    std::vector<Placed> Children() const {
        std::vector<Placed> out;
        for (const engine::Transform* t : row_->transform().children()) {
            out.push_back(PlacedIn(t->gameObject()));
        }
        return out;
    }
    GameObject* row_ = nullptr;
};

// The expected left edges and widths are in child order and measured from the row's left edge,
// padding included.
struct RowCase {
    const char* name;
    float width;
    bool controlWidth;
    bool expandWidth;
    TextAnchor alignment;
    std::vector<float> lefts;
    std::vector<float> widths;
};

TEST_F(LayoutGroupTest, HorizontalGroupSizesAndPlacesChildren) {
    // Together they prefer 150 and need at least 70. The two gaps add 10 and the side padding 20.
    const std::vector<Wish> wishes = {{30, 50}, {30, 80}, {10, 20}};
    // Expanding shares the spare 300 - 20 - 10 - 150 = 120 equally, 40 each. At width 150 there is
    // 120 for the children, (120 - 70) / (150 - 70) = 0.625 of the way from minimum to preferred,
    // so the first gets 30 + 0.625 * 20 = 42.5. At width 60 only 30 is left, so they keep their
    // minimums and run past the row's edge.
    const RowCase cases[] = {
        {"preferred sizes", 300, true, false, TextAnchor::UpperLeft, {10, 65, 150}, {50, 80, 20}},
        {"expanded", 300, true, true, TextAnchor::UpperLeft, {10, 105, 230}, {90, 120, 60}},
        {"own sizes centred",
         300,
         false,
         false,
         TextAnchor::MiddleCenter,
         {70, 125, 210},
         {50, 80, 20}},
        {"own sizes right",
         300,
         false,
         false,
         TextAnchor::UpperRight,
         {130, 185, 270},
         {50, 80, 20}},
        {"between min and preferred",
         150,
         true,
         false,
         TextAnchor::UpperLeft,
         {10, 57.5f, 123.75f},
         {42.5f, 61.25f, 16.25f}},
        {"below min", 60, true, false, TextAnchor::UpperLeft, {10, 45, 80}, {30, 30, 10}},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto& group = Row(wishes, c.width);
        group.SetChildControlWidth(c.controlWidth);
        group.SetChildForceExpandWidth(c.expandWidth);
        // Alignment shifts the children as one block. They take 160 of the inner 280, leaving 120:
        // centred, the first starts at 10 + 60 = 70; right-aligned, at 10 + 120 = 130.
        group.SetChildAlignment(c.alignment);
        Step();
        const std::vector<Placed> placed = Children();
        // Stops the test if the counts differ, as the loop below indexes the expected values by
        // child.
        ASSERT_EQ(placed.size(), c.lefts.size());
        for (size_t i = 0; i < placed.size(); ++i) {
            EXPECT_NEAR(placed[i].left, c.lefts[i], 1e-3f) << i;
            EXPECT_NEAR(placed[i].width, c.widths[i], 1e-3f) << i;
        }
        // The row is destroyed and a frame run, so the next case starts without it on the canvas.
        engine::Object::Destroy(row_);
        Step();
    }
}

TEST_F(LayoutGroupTest, AcrossTheLineChildrenFillOrAlign) {
    auto& group = Row({{0, 50}, {0, 50}});
    group.SetChildForceExpandWidth(false);
    // Force-expanded height fills the row inside its padding.
    Step();
    for (const Placed& p : Children()) {
        EXPECT_EQ(p.top, 5);
        // 100 high less 5 of padding at the top and bottom.
        EXPECT_EQ(p.height, 90);
    }
    // Preferred height 40, aligned to the bottom.
    group.SetChildForceExpandHeight(false);
    group.SetChildAlignment(TextAnchor::LowerLeft);
    Step();
    for (const Placed& p : Children()) {
        // The bottom padding puts the lower edge at 95, so a child 40 high starts at 55.
        EXPECT_EQ(p.top, 55);
        EXPECT_EQ(p.height, 40);
    }
}

TEST_F(LayoutGroupTest, SkipsInactiveAndIgnoringChildren) {
    auto& group = Row({{0, 50}, {0, 60}, {0, 70}});
    group.SetChildForceExpandWidth(false);
    GameObject& second = row_->transform().GetChild(1)->gameObject();
    GameObject& third = row_->transform().GetChild(2)->gameObject();
    second.SetActive(false);
    // Ignoring layout takes the child out of the row while it stays active and visible, so the
    // position set by code below must survive the Step.
    third.GetComponent<LayoutElement>()->SetIgnoreLayout(true);
    RectOf(third).SetAnchoredPosition({33, 44});
    Step();
    EXPECT_EQ(PlacedIn(row_->transform().GetChild(0)->gameObject()).left, 10);
    EXPECT_EQ(RectOf(third).anchoredPosition(), Vector2(33, 44));
    second.SetActive(true);
    Step();
    // Active again, it takes its place after the first child: 10 + 50 + 5 = 65.
    EXPECT_EQ(PlacedIn(second).left, 65);
}

TEST_F(LayoutGroupTest, DisabledGroupLeavesChildrenWhereTheyAre) {
    auto& group = Row({{0, 50}, {0, 50}});
    group.SetChildForceExpandWidth(false);
    Step();
    const float before = PlacedIn(row_->transform().GetChild(1)->gameObject()).left;
    group.SetEnabled(false);
    // Changed while the group is disabled, so nothing moves yet, but the value is kept.
    group.SetSpacing(50);
    Step();
    EXPECT_EQ(PlacedIn(row_->transform().GetChild(1)->gameObject()).left, before);
    group.SetEnabled(true);
    Step();
    // Enabling the group applies the stored spacing: the gap grows from 5 to 50, which moves the
    // second child by 45.
    EXPECT_EQ(PlacedIn(row_->transform().GetChild(1)->gameObject()).left, before + 45);
}

TEST_F(LayoutGroupTest, FitterSizesContentToItsGroupAndNestedGroupsSumUp) {
    // A vertical list whose height follows its rows; each row is a horizontal group.
    GameObject& list = AddAnchored("List", nullptr, {0, 1}, {0, 1}, {0, 1}, {200, 0}, {0, 0});
    auto& column = list.AddComponent<engine::VerticalLayoutGroup>();
    column.SetPadding({0, 0, 8, 12});
    column.SetSpacing(4);
    column.SetChildForceExpandHeight(false);
    // The fitter drives the list's height, which starts at 0, from what the column reports as its
    // preferred height.
    list.AddComponent<engine::ContentSizeFitter>().SetVerticalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);
    for (int r = 0; r < 3; ++r) {
        GameObject& row = Add("Row" + std::to_string(r), &list);
        auto& h = row.AddComponent<engine::HorizontalLayoutGroup>();
        h.SetPadding({0, 0, 1, 1});
        // Row r gets r + 1 cells, 20, 30, 40 high and so on. The row prefers the height of its
        // last and tallest cell, not their sum.
        for (int k = 0; k <= r; ++k) {
            GameObject& cell = Add("Cell", &row);
            cell.AddComponent<LayoutElement>().SetPreferredHeight(20.0f +
                                                                  10.0f * static_cast<float>(k));
        }
    }
    Step();
    // Rows are 22, 32 and 42 high (their tallest cell plus padding).
    EXPECT_EQ(RectOf(list).rect().height, 8 + 22 + 4 + 32 + 4 + 42 + 12);
    EXPECT_EQ(PlacedIn(list.transform().GetChild(2)->gameObject()).top, 8 + 22 + 4 + 32 + 4);

    // A row added this frame counts before end-of-frame tasks run.
    Add("Row3", &list).AddComponent<LayoutElement>().SetPreferredHeight(10);
    float seen = 0;
    // The list and the result are passed as parameters because a coroutine copies those into its
    // frame. Captures would live in the temporary lambda, which is gone by the time the task
    // resumes.
    canvas.StartTask([](GameObject* l, float* out) -> engine::Task {
        co_await engine::EndOfFrame{};
        *out = UITest::RectOf(*l).rect().height;
    }(&list, &seen));
    Step();
    // The earlier total of 124 plus one more gap of 4 and the new row's 10 makes 138, already
    // visible in the frame that added the row.
    EXPECT_EQ(seen, 8 + 22 + 4 + 32 + 4 + 42 + 4 + 10 + 12);
}

TEST_F(LayoutGroupTest, ChangesMadeByCodeAreLaidOutOnTheNextFrame) {
    auto& group = Row({{0, 50}, {0, 50}});
    group.SetChildForceExpandWidth(false);
    Step();
    GameObject& first = row_->transform().GetChild(0)->gameObject();
    GameObject& second = row_->transform().GetChild(1)->gameObject();

    // A child moved by code goes back to its place in the row.
    RectOf(second).SetLocalPosition({0, 0, 0});
    Step();
    EXPECT_EQ(PlacedIn(second).left, 65);
    // A child that changes its wishes moves the ones after it.
    first.GetComponent<LayoutElement>()->SetPreferredWidth(70);
    Step();
    // The first child is 20 wider, so the second moves from 65 to 10 + 70 + 5 = 85.
    EXPECT_EQ(PlacedIn(second).left, 85);
    // Scaling a child (a tween, say) leaves the row as it is.
    RectOf(first).SetLocalScale({1.5f, 1.5f, 1});
    Step();
    // Layout uses the unscaled width of 70. Counting the scale would make it 105 and push the
    // second child to 120.
    EXPECT_EQ(PlacedIn(second).left, 85);
    EXPECT_EQ(PlacedIn(first).width, 70);
}

TEST_F(LayoutGroupTest, MinFitUsesMinimumSizes) {
    GameObject& box = Add("Box", nullptr, {500, 500});
    auto& row = box.AddComponent<engine::HorizontalLayoutGroup>();
    row.SetSpacing(10);
    auto& fitter = box.AddComponent<engine::ContentSizeFitter>();
    fitter.SetHorizontalFit(engine::ContentSizeFitter::FitMode::MinSize);
    for (float min : {15.0f, 25.0f}) {
        auto& e = Add("E", &box).AddComponent<LayoutElement>();
        e.SetMinWidth(min);
        e.SetPreferredWidth(100);
    }
    Step();
    // The minimums 15 and 25 plus the gap of 10. Switching the fitter to preferred sizes gives 100
    // + 100 + 10 = 210.
    EXPECT_EQ(RectOf(box).rect().width, 50);
    fitter.SetHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    Step();
    EXPECT_EQ(RectOf(box).rect().width, 210);
    // Laid out at once on request, without waiting for the frame.
    Add("E", &box).AddComponent<LayoutElement>().SetPreferredWidth(40);
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(box));
    // One more gap and the new child: 210 + 10 + 40 = 260, read without a Step in between.
    EXPECT_EQ(RectOf(box).rect().width, 260);
}

struct GridCase {
    const char* name;
    engine::GridLayoutGroup::Constraint constraint;
    engine::GridLayoutGroup::Corner corner;
    engine::GridLayoutGroup::Axis axis;
    // (column, row) of each of the five children.
    std::vector<std::pair<int, int>> cells;
};

TEST_F(LayoutGroupTest, GridPlacesCellsFromItsStartCorner) {
    using G = engine::GridLayoutGroup;
    // Five cells in two columns need three rows, so starting from the lower right puts the first
    // cell at column 1, row 2 and the fifth alone at column 1, row 0. In the flexible case 346 is
    // left beside the padding: three cells take 3 * 100 + 2 * 10 = 320, and a fourth would need
    // 430.
    const GridCase cases[] = {
        {"two columns",
         G::Constraint::FixedColumnCount,
         G::Corner::UpperLeft,
         G::Axis::Horizontal,
         {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}}},
        {"two columns from the lower right",
         G::Constraint::FixedColumnCount,
         G::Corner::LowerRight,
         G::Axis::Horizontal,
         {{1, 2}, {0, 2}, {1, 1}, {0, 1}, {1, 0}}},
        {"two rows, columns first",
         G::Constraint::FixedRowCount,
         G::Corner::UpperLeft,
         G::Axis::Vertical,
         {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}}},
        {"flexible: three fit",
         G::Constraint::Flexible,
         G::Corner::UpperLeft,
         G::Axis::Horizontal,
         {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}}},
    };
    for (const GridCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& grid = AddAnchored("Grid", nullptr, {0, 1}, {0, 1}, {0, 1}, {350, 300}, {0, 0});
        auto& g = grid.AddComponent<G>();
        g.SetPadding({4, 0, 6, 0});
        g.SetCellSize({100, 50});
        g.SetSpacing({10, 5});
        g.SetConstraint(c.constraint);
        // Limits columns or rows depending on the constraint. The flexible case ignores it and
        // fits three columns despite the count of 2.
        g.SetConstraintCount(2);
        g.SetStartCorner(c.corner);
        g.SetStartAxis(c.axis);
        // Created 1 x 1 so that the sizes checked below can only come from the grid's cell size.
        for (int i = 0; i < 5; ++i) Add("Cell" + std::to_string(i), &grid, {1, 1});
        Step();
        for (int i = 0; i < 5; ++i) {
            const Placed p = PlacedIn(grid.transform().GetChild(i)->gameObject());
            // Neighbouring columns are 100 + 10 = 110 apart and rows 50 + 5 = 55, counted from the
            // left and top padding. Column 2 thus starts at 4 + 220 = 224.
            EXPECT_EQ(p.left, 4.0f + 110.0f * static_cast<float>(c.cells[i].first)) << i;
            EXPECT_EQ(p.top, 6.0f + 55.0f * static_cast<float>(c.cells[i].second)) << i;
            EXPECT_EQ(p.width, 100) << i;
            EXPECT_EQ(p.height, 50) << i;
        }
        // Removed before the next case, which builds a grid with the same name in the same place.
        engine::Object::Destroy(&grid);
        Step();
    }
}

}  // namespace
