/*
 * Pins down the rectangle's edge rules with tables of hand-computed cases: which points count as
 * inside, when two rectangles overlap, and how bounds and centre follow from position and size.
 * Each test builds its own rectangles, so none depends on another.
 */
#include "engine/math/Rect.h"

#include <gtest/gtest.h>

#include "engine/math/MathExpect.h"

using engine::Rect;
using engine::Vector2;

TEST(Rect, ContainsIsHalfOpen) {
    const Rect r{0, 0, 10, 5};
    struct Case {
        Vector2 point;
        bool inside;
    };
    const Case cases[] = {
        {{0, 0}, true},        {{9.999f, 4.999f}, true}, {{10, 2}, false},  {{5, 5}, false},
        {{-0.001f, 2}, false}, {{5, -0.001f}, false},    {{5, 2.5f}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(r.Contains(c.point), c.inside) << testing::PrintToString(c.point);
    }
    // With no width or height the included minimum edge is also the excluded maximum edge, so even
    // the rectangle's own corner is outside.
    EXPECT_FALSE(Rect(3, 3, 0, 0).Contains({3, 3}));
}

TEST(Rect, OverlapsNeedsSharedInterior) {
    const Rect r{0, 0, 10, 10};
    struct Case {
        Rect other;
        bool overlaps;
    };
    const Case cases[] = {
        {{5, 5, 10, 10}, true},  {{2, 2, 1, 1}, true},       {{-5, -5, 20, 20}, true},
        {{10, 0, 5, 5}, false},  {{0, 10, 5, 5}, false},     {{-5, 0, 5, 10}, false},
        {{20, 20, 1, 1}, false}, {{9.9f, 9.9f, 1, 1}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(r.Overlaps(c.other), c.overlaps) << c.other.x << "," << c.other.y;
        // Overlap must be symmetric, so each pair is asked both ways round; {10, 0, 5, 5} shares
        // just the edge x = 10 and must fail in either order.
        EXPECT_EQ(c.other.Overlaps(r), c.overlaps) << c.other.x << "," << c.other.y;
    }
}

TEST(Rect, DerivedMeasures) {
    const Rect r{Vector2(-2, 1), Vector2(4, 6)};
    EXPECT_EQ(r.xMin(), -2.0f);
    EXPECT_EQ(r.xMax(), 2.0f);
    EXPECT_EQ(r.yMin(), 1.0f);
    EXPECT_EQ(r.yMax(), 7.0f);
    EXPECT_EQ(r.center(), Vector2(0, 4));
    EXPECT_EQ(r.size(), Vector2(4, 6));
    EXPECT_EQ(r.position(), Vector2(-2, 1));
    EXPECT_EQ(Rect::MinMaxRect(-2, 1, 2, 7), r);
}
