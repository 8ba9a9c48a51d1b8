/*
 * Checks the axis-aligned box: its corners, containment, overlap, growth and nearest points. A box
 * is built from its centre and full size, while `extents` holds half the size. The tests share one
 * constant box, and the one that grows a box works on a copy.
 */
#include "engine/math/Bounds.h"

#include <gtest/gtest.h>

#include "engine/math/MathExpect.h"

using engine::Bounds;
using engine::Vector3;
using math_expect::Near;

namespace {

// A box from (-1, 0, -2) to (1, 2, 2).
const Bounds kBox{{0, 1, 0}, {2, 2, 4}};

}  // namespace

TEST(Bounds, MinMaxAndSize) {
    EXPECT_EQ(kBox.min(), Vector3(-1, 0, -2));
    EXPECT_EQ(kBox.max(), Vector3(1, 2, 2));
    EXPECT_EQ(kBox.size(), Vector3(2, 2, 4));
    EXPECT_EQ(kBox.extents, Vector3(1, 1, 2));
    Bounds b;
    // Building from corners derives the centre (0, 1, 0) and size (2, 2, 4), which equals the box
    // built directly.
    b.SetMinMax({-1, 0, -2}, {1, 2, 2});
    EXPECT_EQ(b, kBox);
}

TEST(Bounds, ContainsAndIntersectsIncludeTheFaces) {
    EXPECT_TRUE(kBox.Contains({1, 2, 2}));
    EXPECT_TRUE(kBox.Contains({-1, 0, -2}));
    EXPECT_TRUE(kBox.Contains({0, 1, 0}));
    EXPECT_FALSE(kBox.Contains({1.001f, 1, 0}));
    EXPECT_FALSE(kBox.Contains({0, -0.001f, 0}));
    // This box spans x from 1 to 3 and so meets the shared box exactly at x = 1. Moved to 2.1
    // below, it starts at 1.1 and misses.
    EXPECT_TRUE(kBox.Intersects(Bounds({2, 1, 0}, {2, 2, 2})));           // touching faces
    EXPECT_TRUE(kBox.Intersects(Bounds({0, 1, 0}, {0.5f, 0.5f, 0.5f})));  // inside
    EXPECT_FALSE(kBox.Intersects(Bounds({2.1f, 1, 0}, {2, 2, 2})));
    EXPECT_FALSE(kBox.Intersects(Bounds({0, 4, 0}, {1, 1, 1})));
}

TEST(Bounds, EncapsulateGrowsOnlyAsNeeded) {
    Bounds b = kBox;
    b.Encapsulate(Vector3(0, 1, 0));
    EXPECT_EQ(b, kBox);
    b.Encapsulate(Vector3(3, -1, 0));
    EXPECT_EQ(b.min(), Vector3(-1, -1, -2));
    EXPECT_EQ(b.max(), Vector3(3, 2, 2));
    // A box centred at y = 10 with height 1 tops out at 10.5; its other sides already lie inside,
    // so only the upper y changes.
    b.Encapsulate(Bounds({0, 10, 0}, {1, 1, 1}));
    EXPECT_EQ(b.max(), Vector3(3, 10.5f, 2));
    EXPECT_EQ(b.min(), Vector3(-1, -1, -2));
}

TEST(Bounds, ClosestPointAndSqrDistance) {
    struct Case {
        Vector3 point, closest;
        float sqrDistance;
    };
    const Case cases[] = {
        {{0, 1, 0}, {0, 1, 0}, 0}, {{1, 2, 2}, {1, 2, 2}, 0},      {{3, 1, 0}, {1, 1, 0}, 4},
        {{3, 4, 0}, {1, 2, 0}, 8}, {{-2, -1, -4}, {-1, 0, -2}, 6},
    };
    // The nearest point is the input clamped to the box on each axis. For (3, 4, 0) that is (1, 2,
    // 0), with offsets of 2 and 2, so the squared distance is 8. A point inside is its own nearest
    // point at distance 0.
    for (const Case& c : cases) {
        EXPECT_TRUE(Near(kBox.ClosestPoint(c.point), c.closest)) << testing::PrintToString(c.point);
        EXPECT_FLOAT_EQ(kBox.SqrDistance(c.point), c.sqrDistance);
    }
}
