// The arithmetic of generated maps: edge cells, cell positions, block numbering, the free-cell
// draw and the placement of obstacles and enemy groups over the blocks.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "battle/map/MapCreate.h"
#include "core/services/GameTools.h"
#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "support/EngineTest.h"

namespace {

class MapCreateGridTest : public testing_support::EngineTest {
protected:
    // Each call makes a new object with its own grid, so a test can hold maps of two sizes side by
    // side. InitGrid has to run before the cells or the block sizes are read.
    MapCreate& Map(int32_t mapSize) {
        MapCreate& map = engine::GameObject::Create("Ground").AddComponent<MapCreate>();
        map.InitGrid(mapSize);
        return map;
    }
    // How many cells of each block hold a code `isCode` accepts.
    static std::vector<int> PerBlock(const MapCreate& map, bool (*isCode)(int32_t)) {
        // The result is indexed by block number. Cells are stored row by row over the whole map,
        // so one row down inside a block is a step of bigGridW, not gridW. At size 2 the map is 4
        // cells wide, and block 2 covers 16, 17, 20, 21, 24, 25, 28 and 29.
        std::vector<int> counts;
        for (int32_t g = 0; g < map.groupW * map.groupH; ++g) {
            const int32_t begin = map.GetGroupBeginIndex(g);
            int n = 0;
            for (int32_t i = 0; i < map.gridW; ++i) {
                for (int32_t j = 0; j < map.gridH; ++j) {
                    n += isCode(map.map[static_cast<size_t>(begin + i + j * map.bigGridW)]) ? 1 : 0;
                }
            }
            counts.push_back(n);
        }
        return counts;
    }
    // Both ends of the obstacle range count. The function is static so that its address fits the
    // plain function pointer PerBlock takes.
    static bool IsObstacle(int32_t code) {
        return code >= MapCreate::kFirstObstacle && code <= MapCreate::kLastObstacle;
    }
};

TEST_F(MapCreateGridTest, SizeOneKeepsRowZeroAndTheLastRowsButCell16Free) {
    const MapCreate& map = Map(1);
    ASSERT_EQ(map.map.size(), 24u);
    for (int32_t i = 0; i < 24; ++i) {
        // With four columns, cells 0 to 3 are row 0 and cells 16 to 23 are the last two rows.
        // Starting at 17 instead of 16 leaves the first cell of row 4 free.
        const bool edge = i <= 3 || i >= 17;
        EXPECT_EQ(map.map[static_cast<size_t>(i)], edge ? MapCreate::kEdge : MapCreate::kFree)
            << "cell " << i;
    }
}

TEST_F(MapCreateGridTest, CellsAreCentredWithRowZeroAtTheFarEnd) {
    const MapCreate& small = Map(1);
    // Size 1 has 4 columns and 6 rows with centres 4 units apart, so the outer columns lie at -6
    // and 6 and the outer rows at 10 and -10.
    EXPECT_EQ(small.GetMapVector(0), engine::Vector3(-6, 0, 10));
    EXPECT_EQ(small.GetMapVector(23), engine::Vector3(6, 0, -10));
    const MapCreate& large = Map(5);
    EXPECT_EQ(large.GetMapVector(0), engine::Vector3(-8, 0, 22));
    EXPECT_EQ(large.GetMapVector(59), engine::Vector3(8, 0, -22));
    // With five columns, cell 7 is column 2 of row 1: the middle column gives x 0, and one row in
    // from 22 gives z 18.
    EXPECT_EQ(large.GetMapVector(7), engine::Vector3(0, 0, 18));
}

TEST_F(MapCreateGridTest, BlocksAreNumberedRowByRow) {
    const MapCreate& two = Map(2);
    EXPECT_EQ(two.gridW, 2);
    EXPECT_EQ(two.gridH, 4);
    std::vector<int32_t> begins;
    for (int32_t g = 0; g < 4; ++g) begins.push_back(two.GetGroupBeginIndex(g));
    // Blocks 0 and 1 share the top row of blocks. Block 2 starts four cell rows further down, at 4
    // * 4 = 16.
    EXPECT_EQ(begins, (std::vector<int32_t>{0, 2, 16, 18}));
    const MapCreate& three = Map(3);
    // Five blocks lie side by side at size 3, so block 4 ends the first row of blocks and block 5
    // opens the second at cell 20.
    EXPECT_EQ(three.GetGroupBeginIndex(4), 4);
    EXPECT_EQ(three.GetGroupBeginIndex(5), 20);
    EXPECT_EQ(three.GetGroupBeginIndex(9), 24);
}

TEST_F(MapCreateGridTest, FreeCellDrawListsColumnsOuterAndRowsInner) {
    MapCreate& map = Map(2);  // block 2 starts at cell 16: columns 0 and 1, rows 4 to 7
    // Free in block 2: 16, 20, 24 (column 0) and 17, 21 (column 1); 28 and 29 are edges and 25
    // is taken.
    map.map[25] = 51;
    // The position in this list is the draw that has to pick the cell: draw 3 gives 17, the first
    // free cell of column 1.
    const std::vector<int32_t> order = {16, 20, 24, 17, 21};
    for (int32_t draw = 0; draw < 5; ++draw) {
        // Find a seed whose first draw over the five candidates is `draw`.
        uint64_t seed = 1;
        // The search has no upper limit. It ends because each value from 0 to 4 comes up first for
        // some seed.
        for (;; ++seed) {
            engine::Random::SetSeed(seed);
            if (GameTools::GetRandomNum(0, 5) == draw) break;
        }
        // Seeding again rewinds the generator, since the search has used up the first number. The
        // test relies on GetRandomGridIndex drawing once over the five free cells.
        engine::Random::SetSeed(seed);
        EXPECT_EQ(map.GetRandomGridIndex(16), order[static_cast<size_t>(draw)]) << "draw " << draw;
    }
    // With its last free cells taken the block has no candidate left, which is reported as -1 and
    // not as a cell.
    for (const int32_t cell : order) map.map[static_cast<size_t>(cell)] = 52;
    EXPECT_EQ(map.GetRandomGridIndex(16), -1);
}

TEST_F(MapCreateGridTest, SixObstaclesOnFourBlocksGiveEveryBlockOneAndTwoBlocksASecond) {
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        engine::Random::SetSeed(seed);
        MapCreate& map = Map(2);
        // The second argument picks what is placed: 0 for obstacles, 1 for enemy groups.
        map.RandomGridType(6, 0);
        std::vector<int> counts = PerBlock(map, &IsObstacle);
        // Which blocks get the second obstacle is random, so the counts are sorted before they are
        // compared. {1, 1, 1, 3} would also add up to six and has to fail.
        std::sort(counts.begin(), counts.end());
        EXPECT_EQ(counts, (std::vector<int>{1, 1, 2, 2})) << "seed " << seed;
    }
}

TEST_F(MapCreateGridTest, EnemyGroupsBeyondTheBlocksArePlacedOnceEach) {
    struct Case {
        int32_t mapSize;
        int32_t groups;
    };
    // Size 2 has four blocks, so 6 groups need a partial second pass and 8 groups a full one.
    for (const Case c : {Case{3, 3}, Case{3, 12}, Case{2, 6}, Case{2, 8}}) {
        for (uint64_t seed = 1; seed <= 10; ++seed) {
            engine::Random::SetSeed(seed);
            MapCreate& map = Map(c.mapSize);
            map.RandomGridType(c.groups, 1);
            std::map<int32_t, int> placed;
            for (const int32_t code : map.map) {
                // Edges, free cells and obstacles have codes below the first enemy code and are
                // left out.
                if (code >= MapCreate::kFirstEnemy) ++placed[code];
            }
            // Every block of these sizes has room for two passes.
            ASSERT_EQ(placed.size(), static_cast<size_t>(c.groups))
                << "size " << c.mapSize << ", " << c.groups << " groups, seed " << seed;
            // The number of distinct codes together with the lowest and the highest leaves no gap:
            // 6 groups must be exactly 1000 to 1005.
            EXPECT_EQ(placed.begin()->first, 1000);
            EXPECT_EQ(placed.rbegin()->first, 999 + c.groups);
            for (const auto& [code, times] : placed) EXPECT_EQ(times, 1) << "code " << code;
        }
    }
}

TEST_F(MapCreateGridTest, FewerGroupsThanBlocksLandInDistinctBlocks) {
    for (uint64_t seed = 1; seed <= 10; ++seed) {
        engine::Random::SetSeed(seed);
        MapCreate& map = Map(3);
        map.RandomGridType(3, 1);
        const std::vector<int> counts =
            PerBlock(map, [](int32_t code) { return code >= MapCreate::kFirstEnemy; });
        // Counts the blocks that hold exactly one group. Two groups sharing a block would bring
        // the number below 3.
        EXPECT_EQ(std::count(counts.begin(), counts.end(), 1), 3) << "seed " << seed;
    }
}

TEST_F(MapCreateGridTest, AFullBlockDropsItsCode) {
    MapCreate& map = Map(1);
    // Block 5 (cells 18, 19, 22, 23) lies wholly on the edge rows; block 4 has cell 16 only.
    map.map[16] = 60;
    for (uint64_t seed = 1; seed <= 10; ++seed) {
        engine::Random::SetSeed(seed);
        // The copy already has cell 16 taken. Without restoring it, groups placed under one seed
        // would fill cells for the next and lower its count.
        std::vector<int32_t> before = map.map;
        map.RandomGridType(6, 1);
        int placed = 0;
        for (const int32_t code : map.map) placed += code >= MapCreate::kFirstEnemy ? 1 : 0;
        // Six groups go over six blocks, one each. Blocks 4 and 5 have no free cell, so their two
        // codes are lost and not moved to another block.
        EXPECT_EQ(placed, 4) << "seed " << seed;
        map.map = before;
    }
}

TEST_F(MapCreateGridTest, SizesOutsideTheTablesHaveNoBlocksAndPlaceNothing) {
    // 0 and 6 lie just outside the sizes 1 to 5, and -1 covers a negative size. Both kinds of
    // placement must cope with having no blocks.
    for (const int32_t size : {0, 6, -1}) {
        MapCreate& map = Map(size);
        EXPECT_EQ(map.groupW * map.groupH, 0);
        map.RandomGridType(5, 0);
        map.RandomGridType(3, 1);
        EXPECT_TRUE(map.map.empty());
        EXPECT_EQ(MapCreate::GetObstacleCount(size), 5);
    }
}

TEST_F(MapCreateGridTest, ObstacleCountsStayInTheirRanges) {
    const std::map<int32_t, std::pair<int32_t, int32_t>> ranges = {
        {1, {4, 6}}, {2, {5, 6}}, {3, {5, 7}}, {4, {6, 8}}, {5, {7, 9}}};
    for (const auto& [size, range] : ranges) {
        // Indexed by the count itself, so ten flags reach up to 9, the largest count in the table.
        // The assertions on n come before the write and keep the index inside.
        std::vector<bool> seen(10, false);
        // A range holds at most three values, so 200 draws leave practically no chance that one of
        // them never appears.
        for (int i = 0; i < 200; ++i) {
            const int32_t n = MapCreate::GetObstacleCount(size);
            ASSERT_GE(n, range.first);
            ASSERT_LE(n, range.second);
            seen[static_cast<size_t>(n)] = true;
        }
        for (int32_t n = range.first; n <= range.second; ++n)
            EXPECT_TRUE(seen[static_cast<size_t>(n)]);
    }
    EXPECT_EQ(MapCreate::ObstacleName(2, 57), "Map2/MultiProps57");
}

}  // namespace
