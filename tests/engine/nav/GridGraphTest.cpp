/*
 * Pins down how a grid graph maps points to cells, finds the nearest walkable cell, tests straight
 * segments and scans for obstacles. Drawn grids supply the blocked cells, and the expected cells
 * and distances are worked out by hand from the drawing. Most cases sit on borders: rectangle
 * edges, cell corners, points far away and shapes with no area.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/nav/AsciiGrid.h"
#include "engine/nav/GridGraph.h"

namespace engine {
namespace {

using Cell = GridGraph::Cell;
using nav_test::AsciiGrid;

TEST(GridGraphTest, CellsTileTheRectangleAroundTheCentre) {
    const GridGraph graph({"G", {10.0f, 2.0f, -4.0f}, 4, 6, 0.5f});
    EXPECT_EQ(graph.cellCount(), 24);
    // The rectangle spans x 9..11 and z -5.5..-2.5.
    EXPECT_EQ(graph.CellAt({9.0f, 0.0f, -5.5f}), (Cell{0, 0}));
    // Lower edges belong to the graph and upper edges do not: z = -2.51 is still in row 5, while
    // -2.5 would start row 6 and falls outside.
    EXPECT_EQ(graph.CellAt({10.99f, 0.0f, -2.51f}), (Cell{3, 5}));
    EXPECT_FALSE(graph.Contains(graph.CellAt({8.99f, 0.0f, -4.0f})));
    EXPECT_FALSE(graph.Contains(graph.CellAt({10.0f, 0.0f, -2.5f})));
    // The centre lies half a cell in: 9 + 1.5 * 0.5 = 9.75 and -5.5 + 2.5 * 0.5 = -4.25. The
    // height is that of the graph's own centre.
    EXPECT_EQ(graph.CellCenter({1, 2}), Vector3(9.75f, 2.0f, -4.25f));
    // Far and undefined points land just outside.
    EXPECT_EQ(graph.CellAt({1e30f, 0.0f, -1e30f}), (Cell{4, -1}));
    // Converting NaN to int is undefined in C++, so it has to be settled before any conversion,
    // and the result must still count as outside.
    EXPECT_FALSE(graph.Contains(graph.CellAt({std::nanf(""), 0.0f, 0.0f})));
}

TEST(GridGraphTest, ShapesWithoutAreaHaveNoCells) {
    // A zero width, a negative depth and a zero cell size must each give an empty graph on which
    // queries still answer.
    for (const GridGraphSettings& s :
         {GridGraphSettings{"A", {}, 0, 5, 1.0f}, GridGraphSettings{"B", {}, 5, -1, 1.0f},
          GridGraphSettings{"C", {}, 5, 5, 0.0f}}) {
        SCOPED_TRACE(s.name);
        const GridGraph graph(s);
        EXPECT_EQ(graph.cellCount(), 0);
        EXPECT_FALSE(graph.IsWalkable(graph.CellAt(Vector3::zero)));
        EXPECT_FALSE(graph.NearestWalkable(Vector3::zero).has_value());
    }
}

TEST(GridGraphTest, NearestWalkableCellIsTheOneWithTheNearestCentre) {
    // Cell (5, 5) is blocked; the point lies near its right edge.
    const AsciiGrid grid({
        "###########",
        "###########",
        "###########",
        "###########",
        "####.######",
        "#######.###",
        "###########",
        "###########",
        "###########",
        "###########",
        "...........",
    });
    // For the far corner, (-5, 5) is grid (0.5, 10.5): the centre of (4, 6) is 5.66 away, while
    // the open bottom row is 10 away.
    struct Case {
        const char* name;
        Vector3 point;
        Cell nearest;
    };
    // Grid coordinates (gx, gz) are world (gx - 5.5, gz - 5.5).
    for (const Case& c : {
             // Two rings out, (7, 5) at 1.55 beats (4, 6) one ring out at 1.76.
             Case{"a nearer centre in a farther ring", {0.45f, 0.0f, 0.0f}, {7, 5}},
             Case{"the cell under a walkable point", {-1.01f, 0.0f, 0.99f}, {4, 6}},
             Case{"outside the graph", {-2.0f, 0.0f, -40.0f}, {3, 0}},
             Case{"far inside the blocked area", {-5.0f, 0.0f, 5.0f}, {4, 6}},
         }) {
        SCOPED_TRACE(c.name);
        const std::optional<Cell> nearest = grid.graph.NearestWalkable(c.point);
        // Stops this test before an empty optional is dereferenced.
        ASSERT_TRUE(nearest.has_value());
        EXPECT_EQ(*nearest, c.nearest);
    }
}

TEST(GridGraphTest, SegmentsAreBlockedByEveryCellTheyTouch) {
    const AsciiGrid grid({
        ".....",
        "..#..",
        ".....",
        "#....",
        ".....",
    });
    // Touching counts as blocked. The line from (0, 0) to (1, 1) meets the corner (0.5, 0.5) and
    // fails; shifted by (0.05, -0.05), it passes x = 0.5 at z = 0.4, below the cell.
    struct Case {
        const char* name;
        Vector3 a;
        Vector3 b;
        bool walkable;
    };
    // Cell (2, 3) is blocked: x -0.5..0.5, z 0.5..1.5; cell (0, 1) x -2.5..-1.5, z -1.5..-0.5.
    for (const Case& c : {
             Case{"through the blocked cell", {-2.0f, 0, 1.0f}, {2.0f, 0, 1.0f}, false},
             Case{"just below it", {-2.0f, 0, 0.45f}, {2.0f, 0, 0.45f}, true},
             Case{"clipping its corner", {-2.0f, 0, 0.0f}, {1.0f, 0, 1.2f}, false},
             Case{"through its corner exactly", {0.0f, 0, 0.0f}, {1.0f, 0, 1.0f}, false},
             Case{"just past its corner", {0.05f, 0, -0.05f}, {1.05f, 0, 0.95f}, true},
             Case{"ending in it", {0.0f, 0, -2.0f}, {0.0f, 0, 1.0f}, false},
             Case{"leaving the graph", {2.0f, 0, 2.0f}, {2.0f, 0, 3.0f}, false},
             Case{"a point", {1.0f, 0, 1.0f}, {1.0f, 0, 1.0f}, true},
         }) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(grid.graph.IsSegmentWalkable(c.a, c.b), c.walkable);
        // The answer must not depend on which end the walk along the segment starts from.
        EXPECT_EQ(grid.graph.IsSegmentWalkable(c.b, c.a), c.walkable);
    }
}

TEST(GridGraphTest, ScanAsksTheTestAboutTheAgentsCapsuleOverEachCell) {
    GridGraph graph({"G", {0.0f, 1.0f, 0.0f}, 3, 2, 2.0f, 256, 0.4f, 1.8f});
    graph.Scan([](const Vector3& bottom, const Vector3& top, float radius) {
        EXPECT_FLOAT_EQ(radius, 0.4f);
        // The two points are the centres of the capsule's end spheres, one radius in from its
        // ends. With height 1.8 and radius 0.4, the upper one is 1.8 - 0.4 = 1.4 above the ground
        // at y = 1.
        EXPECT_FLOAT_EQ(bottom.y, 1.0f + GridGraph::kGroundClearance + 0.4f);
        EXPECT_FLOAT_EQ(top.y, 1.0f + 1.4f);
        EXPECT_EQ(bottom.x, top.x);
        EXPECT_EQ(bottom.z, top.z);
        // Returning true marks the cell as blocked. Cell centres are at x = -2, 0 and 2, so the
        // last column alone is blocked.
        return bottom.x > 0.0f;
    });
    for (int z = 0; z < 2; ++z) {
        for (int x = 0; x < 3; ++x) EXPECT_EQ(graph.IsWalkable(Cell{x, z}), x < 2) << x << "," << z;
    }
}

}  // namespace
}  // namespace engine
