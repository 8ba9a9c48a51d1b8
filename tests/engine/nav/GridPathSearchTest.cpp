/*
 * Runs the path search on drawn grids and checks the point lists it returns: straight over open
 * ground, kept to walkable cells, close to the shortest length, and empty when there is no route.
 * Expected lengths and distances come from geometry or from trying every cell, not from the search
 * itself. Find uses a new search for each query, so earlier queries cannot influence it; the last
 * test reuses one search on purpose.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/nav/AsciiGrid.h"
#include "engine/nav/GridPathSearch.h"

namespace engine {
namespace {

using nav_test::AsciiGrid;
using nav_test::PathLength;
using nav_test::StaysOnWalkableCells;

NavPath Find(const AsciiGrid& grid, const Vector3& from, const Vector3& to) {
    GridPathSearch search;
    NavPath path;
    search.FindPath(grid.graph, from, to, path);
    return path;
}

// The distance from a point to the nearest walkable cell centre, by trying every cell.
float NearestCentreDistance(const GridGraph& graph, const Vector3& p) {
    // Stays infinite if the graph has no walkable cell, so a comparison with a real distance then
    // fails.
    float best = std::numeric_limits<float>::infinity();
    for (int i = 0; i < graph.cellCount(); ++i) {
        if (!graph.IsWalkable(i)) continue;
        const Vector3 c = graph.CellCenter(graph.CellOf(i));
        best = std::min(best, std::hypot(c.x - p.x, c.z - p.z));
    }
    return best;
}

TEST(GridPathSearchTest, OpenGroundGivesOneStraightLineFromPointToPoint) {
    const AsciiGrid grid({
        "..........",
        "..........",
        "..........",
        "..........",
        "..........",
    });
    struct Case {
        Vector3 from;
        Vector3 to;
    };
    // The ends lie off the cell centres, so the path must keep the exact points asked for and
    // reduce its chain of cells to one segment. In the last case both ends share cell (6, 3).
    for (const Case& c :
         {Case{{-3.5f, 0, -1.0f}, {2.5f, 0, 1.0f}}, Case{{-4.9f, 0, 2.4f}, {4.9f, 0, -2.4f}},
          Case{{0.2f, 0, -2.3f}, {0.3f, 0, 2.2f}}, Case{{1.1f, 0, 0.6f}, {1.4f, 0, 0.9f}}}) {
        const NavPath path = Find(grid, c.from, c.to);
        ASSERT_TRUE(path.found);
        ASSERT_EQ(path.points.size(), 2u);
        EXPECT_EQ(path.points.front(), c.from);
        EXPECT_EQ(path.points.back(), c.to);
    }
}

TEST(GridPathSearchTest, PathAroundAWallKeepsToWalkableCellsAndIsNearlyShortest) {
    const AsciiGrid grid({
        "..........",
        "....#.....",
        ".S..#..G..",
        "....#.....",
        "..........",
    });
    const Vector3 s = grid.Centre('S');
    const Vector3 g = grid.Centre('G');
    const NavPath path = Find(grid, s, g);
    ASSERT_TRUE(path.found);
    EXPECT_TRUE(StaysOnWalkableCells(grid.graph, path.points));
    EXPECT_EQ(path.points.front(), s);
    EXPECT_EQ(path.points.back(), g);
    // No path can be shorter than the taut string around one end of the wall.
    const float taut = std::hypot(2.5f, 1.5f) * 2.0f + 1.0f;
    // The wall covers x -1..0 and z -1.5..1.5, with S at x = -3.5 and G at x = 2.5. Two slanted
    // legs of hypot(2.5, 1.5) = 2.92 and 1 along the wall's end make 6.83. The 10% of slack, up to
    // about 7.51, leaves room for a route that does not hug the corners.
    EXPECT_GE(PathLength(path.points), taut);
    EXPECT_LE(PathLength(path.points), taut * 1.1f);
}

TEST(GridPathSearchTest, EndsInsideObstaclesMoveToTheNearestWalkableCell) {
    const AsciiGrid grid({
        "S.......",
        "..####..",
        "..####..",
        "..####..",
        ".......G",
    });
    // This is cell (3, 2), in the middle of the block. The nearest open centre is that of (3, 4),
    // at (-0.5, 2), 1.70 away.
    const Vector3 inside{-0.4f, 0.0f, 0.3f};
    const Vector3 outside{-9.0f, 0.0f, 0.2f};
    struct Case {
        const char* name;
        Vector3 from;
        Vector3 to;
        bool startMoves;
        bool endMoves;
    };
    for (const Case& c : {Case{"to inside", grid.Centre('S'), inside, false, true},
                          Case{"from inside", inside, grid.Centre('G'), true, false},
                          Case{"both inside", inside, inside + Vector3{0.5f, 0, 0}, true, true},
                          Case{"from outside the graph", outside, grid.Centre('G'), true, false},
                          Case{"to outside the graph", grid.Centre('G'), outside, false, true}}) {
        SCOPED_TRACE(c.name);
        const NavPath path = Find(grid, c.from, c.to);
        ASSERT_TRUE(path.found);
        // front() and back() below need at least one point.
        ASSERT_GE(path.points.size(), 1u);
        EXPECT_TRUE(StaysOnWalkableCells(grid.graph, path.points));
        // An end on open ground must come back unchanged. A moved end must be a cell centre, and
        // its distance is compared instead of its cell, so that equally near centres would pass
        // too.
        const auto check = [&](const Vector3& point, const Vector3& requested, bool moves) {
            if (!moves) {
                EXPECT_EQ(point, requested);
                return;
            }
            EXPECT_EQ(point, grid.graph.CellCenter(grid.graph.CellAt(point)));
            EXPECT_NEAR(std::hypot(point.x - requested.x, point.z - requested.z),
                        NearestCentreDistance(grid.graph, requested), 1e-4f);
        };
        check(path.points.front(), c.from, c.startMoves);
        check(path.points.back(), c.to, c.endMoves);
    }
}

TEST(GridPathSearchTest, NoRouteIntoAWalledAreaIsNotFound) {
    const AsciiGrid grid({
        ".......",
        ".#####.",
        ".#.G.#.",
        ".#####.",
        "S......",
    });
    // The two directions run dry differently: from G the search has 3 cells to exhaust, from S the
    // whole ring of 20 around the wall.
    for (const bool inward : {true, false}) {
        const Vector3 s = grid.Centre('S');
        const Vector3 g = grid.Centre('G');
        const NavPath path = inward ? Find(grid, s, g) : Find(grid, g, s);
        EXPECT_FALSE(path.found);
        EXPECT_TRUE(path.points.empty());
    }
}

TEST(GridPathSearchTest, DiagonalStepsNeverSqueezeBetweenTwoBlockedCorners) {
    const AsciiGrid grid({
        "....",
        ".S#.",
        ".#G.",
        "....",
    });
    // The drawing leaves S and G touching at one corner, with blocked cells on both sides of it.
    // Going round one of those cells takes at least 0.71 + 1 + 1 + 0.71 = 3.41, so a length above
    // 2.5 rules out the squeeze.
    const NavPath path = Find(grid, grid.Centre('S'), grid.Centre('G'));
    ASSERT_TRUE(path.found);
    EXPECT_TRUE(StaysOnWalkableCells(grid.graph, path.points));
    // The diagonal through the shared corner would be 1.41 long.
    EXPECT_GT(PathLength(path.points), 2.5f);
}

TEST(GridPathSearchTest, PenaltiesDivertTheRouteOnlyWhenTheDetourIsCheaper) {
    AsciiGrid grid({
        ".S.......",
        ".........",
        ".........",
        ".........",
        ".........",
        ".......G.",
    });
    struct Case {
        uint32_t penalty;
        bool crosses;
    };
    // The detour round the open end of the strip costs about 3 straight steps more.
    for (const Case& c : {Case{100000, false}, Case{100, true}}) {
        SCOPED_TRACE(c.penalty);
        // The strip covers row 3 except column 8, its open end. Both cases share one grid, so the
        // second relies on SetPenalty replacing the earlier value, not adding to it.
        for (int x = 0; x < 8; ++x) grid.graph.SetPenalty({x, 3}, c.penalty);
        const NavPath path = Find(grid, grid.Centre('S'), grid.Centre('G'));
        ASSERT_TRUE(path.found);
        bool crosses = false;
        for (size_t i = 1; i < path.points.size(); ++i) {
            // The points alone would not do, since a long segment can cross the strip without
            // having a point in it. The grid's diagonal is about 10.8, so samples are at most
            // about 0.11 apart, well under a cell.
            for (float t = 0.0f; t <= 1.0f; t += 0.01f) {
                const GridGraph::Cell cell =
                    grid.graph.CellAt(Vector3::Lerp(path.points[i - 1], path.points[i], t));
                // Column 8 is left out because passing there is the detour, not a crossing.
                crosses = crosses || (cell.z == 3 && cell.x < 8);
            }
        }
        EXPECT_EQ(crosses, c.crosses);
    }
}

TEST(GridPathSearchTest, OneSearchAnswersQueriesOnGraphsOfAnySizeAlike) {
    const AsciiGrid big({
        "..............",
        "..#########...",
        "..#.......#...",
        "S.#..###..#..G",
        "..#..#.#..#...",
        ".....#.#......",
    });
    const AsciiGrid small({
        "S#G",
        "...",
    });
    // The order big, small, big matters: the small query runs with whatever the big one left
    // behind, and the repeated big query follows a change of size both ways.
    GridPathSearch search;
    NavPath first;
    NavPath again;
    NavPath smallPath;
    search.FindPath(big.graph, big.Centre('S'), big.Centre('G'), first);
    search.FindPath(small.graph, small.Centre('S'), small.Centre('G'), smallPath);
    search.FindPath(big.graph, big.Centre('S'), big.Centre('G'), again);
    // Without this, two failed searches with empty point lists would count as equal.
    ASSERT_TRUE(first.found);
    EXPECT_EQ(again.points, first.points);
    // A new search gives the reference answer, so leftovers from the big graph would show up as a
    // difference.
    EXPECT_EQ(smallPath.points, Find(small, small.Centre('S'), small.Centre('G')).points);
    EXPECT_TRUE(StaysOnWalkableCells(big.graph, first.points));
}

}  // namespace
}  // namespace engine
