#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <random>
#include <span>

#include "engine/physics/BroadPhaseGrid.h"

using engine::BroadPhaseGrid;
using engine::Vector3;

namespace {

using Pairs = std::vector<std::pair<uint32_t, uint32_t>>;

bool Overlap(const BroadPhaseGrid::Box& a, const BroadPhaseGrid::Box& b) {
    return a.min.x <= b.max.x && a.max.x >= b.min.x && a.min.y <= b.max.y && a.max.y >= b.min.y &&
           a.min.z <= b.max.z && a.max.z >= b.min.z;
}

// Small boxes over an area wider than the grid's buckets wrap around (so far-apart cells share
// buckets), a few large ones, and boxes that touch exactly on cell lines.
std::vector<BroadPhaseGrid::Box> MakeBoxes() {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> place(-150.0f, 150.0f);
    std::uniform_real_distribution<float> size(0.05f, 3.0f);
    std::vector<BroadPhaseGrid::Box> boxes;
    for (int i = 0; i < 1500; ++i) {
        const Vector3 min{place(random), place(random) * 0.01f, place(random)};
        boxes.push_back({min, min + Vector3(size(random), size(random), size(random))});
    }
    boxes.push_back({{-100, -1, -100}, {100, 0, 100}});
    boxes.push_back({{-150, -5, 20}, {150, 5, 21}});
    boxes.push_back({{2, 0, 2}, {4, 1, 4}});
    boxes.push_back({{4, 0, 4}, {6, 1, 6}});
    return boxes;
}

Pairs SortedPairs(const BroadPhaseGrid& grid, std::span<const uint32_t> meets = {}) {
    Pairs found;
    grid.CollectPairs(found, meets);
    std::sort(found.begin(), found.end());
    return found;
}

// Every two overlapping boxes of which one can move (every box moves when `moving` is empty),
// by testing each two.
Pairs OverlappingPairs(const std::vector<BroadPhaseGrid::Box>& boxes,
                       const std::vector<uint8_t>& moving) {
    Pairs expected;
    for (uint32_t i = 0; i < boxes.size(); ++i) {
        for (uint32_t j = i + 1; j < boxes.size(); ++j) {
            const bool moves = moving.empty() || moving[i] || moving[j];
            if (moves && Overlap(boxes[i], boxes[j])) expected.emplace_back(i, j);
        }
    }
    return expected;
}

TEST(BroadPhaseGridTest, FindsEveryOverlappingPairOnceAndNothingElse) {
    const auto boxes = MakeBoxes();
    BroadPhaseGrid grid;
    grid.Build(boxes);
    EXPECT_EQ(SortedPairs(grid), OverlappingPairs(boxes, {}));
}

TEST(BroadPhaseGridTest, TwoItemsThatCannotMoveAreNeverAPair) {
    const auto boxes = MakeBoxes();
    // Every third item fixed, the large ones included.
    std::vector<uint8_t> moving;
    for (uint32_t i = 0; i < boxes.size(); ++i) moving.push_back(i % 3 != 0);
    BroadPhaseGrid grid;
    grid.Build(boxes, {}, moving);
    EXPECT_EQ(SortedPairs(grid), OverlappingPairs(boxes, moving));
}

TEST(BroadPhaseGridTest, OnlyItemsOfGroupsThatMeetArePaired) {
    const auto boxes = MakeBoxes();
    // Groups 1, 2 and 4 in turn, and every seventh item in none; the large ones included.
    std::vector<uint32_t> groups;
    for (uint32_t i = 0; i < boxes.size(); ++i) groups.push_back(i % 7 == 0 ? 0u : 1u << (i % 3));
    // Group 1 meets group 2, group 2 meets groups 1 and 2, group 4 meets nothing.
    const std::vector<uint32_t> meets{2u, 3u, 0u};
    BroadPhaseGrid grid;
    grid.Build(boxes, groups);
    Pairs expected = OverlappingPairs(boxes, {});
    std::erase_if(expected, [&](const std::pair<uint32_t, uint32_t>& p) {
        const uint32_t with = groups[p.first] == 0 ? 0u : meets[std::countr_zero(groups[p.first])];
        return (with & groups[p.second]) == 0;
    });
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(SortedPairs(grid, meets), expected);
}

TEST(BroadPhaseGridTest, QueriesFindEachOverlappingBoxOnceInAscendingOrder) {
    const auto boxes = MakeBoxes();
    BroadPhaseGrid grid;
    grid.Build(boxes);
    const BroadPhaseGrid::Box queries[] = {{{-3, -1, -3}, {3, 1, 3}},
                                           {{100, 0, 100}, {130, 1, 101}},
                                           {{-500, -9, -500}, {500, 9, 500}}};
    for (const BroadPhaseGrid::Box& q : queries) {
        std::vector<uint32_t> found;
        grid.Query(q, found);
        std::vector<uint32_t> expected;
        for (uint32_t i = 0; i < boxes.size(); ++i) {
            if (Overlap(q, boxes[i])) expected.push_back(i);
        }
        EXPECT_EQ(found, expected);
    }
}

TEST(BroadPhaseGridTest, QueriesFindOnlyItemsInTheAskedGroups) {
    const auto boxes = MakeBoxes();
    // Items in one of two groups, in both, or in none.
    std::vector<uint32_t> groups;
    for (uint32_t i = 0; i < boxes.size(); ++i) groups.push_back(i % 4);
    BroadPhaseGrid grid;
    grid.Build(boxes, groups);
    // A box of one cell, one of a few cells, one as wide as the buckets repeat, and one over all.
    const BroadPhaseGrid::Box queries[] = {{{0.5f, -1, 0.5f}, {1, 1, 1}},
                                           {{-3, -1, -3}, {3, 1, 3}},
                                           {{-70, -1, -2}, {70, 1, 2}},
                                           {{-500, -9, -500}, {500, 9, 500}}};
    for (const BroadPhaseGrid::Box& q : queries) {
        for (const uint32_t asked : {1u, 2u, 3u, BroadPhaseGrid::kAllGroups}) {
            std::vector<uint32_t> found;
            grid.Query(q, found, asked);
            std::vector<uint32_t> expected;
            for (uint32_t i = 0; i < boxes.size(); ++i) {
                if ((groups[i] & asked) != 0 && Overlap(q, boxes[i])) expected.push_back(i);
            }
            EXPECT_EQ(found, expected) << "groups " << asked << " query x " << q.min.x;
        }
    }
}

}  // namespace
