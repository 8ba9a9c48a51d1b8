// The broad phase: a uniform grid over the ground plane (x and z), wrapped onto a fixed number
// of buckets, that finds which boxes may overlap without testing every two. Boxes that cover
// many cells (walls, the ground, large zones) are kept apart and tested against every box.
// Each item may carry group bits (the physics layers) that queries filter on, and may be marked
// as never moving: two such items are never reported as a pair. Rebuilt from
// scratch each time; its buffers are kept, so a rebuild allocates nothing once they have grown.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

class BroadPhaseGrid {
public:
    // Axis-aligned box of one item; items are numbered by their place in the list.
    struct Box {
        Vector3 min;
        Vector3 max;
    };

    // Group bits that match every query.
    static constexpr uint32_t kAllGroups = ~0u;

    explicit BroadPhaseGrid(float cellSize = 2.0f);

    // `groups` holds the group bits of each item; empty puts every item in every group.
    // `moving` holds, for each item, whether it can move; empty lets every item move.
    void Build(std::span<const Box> boxes, std::span<const uint32_t> groups = {},
               std::span<const uint8_t> moving = {});
    // Appends every two items whose boxes overlap (faces included) and of which at least one
    // can move, once, as (i, j) with i < j. With `meets` (for each group bit, the group bits it
    // pairs with, both ways), only items of groups that pair are reported.
    void CollectPairs(std::vector<std::pair<uint32_t, uint32_t>>& out,
                      std::span<const uint32_t> meets = {}) const;
    // Appends the items whose boxes overlap `box` and whose group bits share one with `groups`,
    // each once, in ascending order.
    void Query(const Box& box, std::vector<uint32_t>& out, uint32_t groups = kAllGroups);

private:
    struct CellRange {
        int32_t x0, z0, x1, z1;
    };
    CellRange RangeOf(const Box& box) const;
    static uint32_t Bucket(int32_t x, int32_t z);
    static int64_t CellCount(const CellRange& r);
    bool IsLarge(const CellRange& r) const;
    uint32_t GroupsOf(uint32_t item) const { return groups_.empty() ? kAllGroups : groups_[item]; }
    bool Moves(uint32_t item) const { return moving_.empty() || moving_[item] != 0; }
    // The group bits `item` pairs with under `meets`.
    uint32_t PairsWith(uint32_t item, std::span<const uint32_t> meets) const;
    // Marks `item` as found when it is new to this query and its box overlaps `box`.
    void Take(uint32_t item, const Box& box);
    // Appends the marked items in ascending order and clears their marks.
    void Collect(std::vector<uint32_t>& out);

    // One item in a bucket, with its group bits at hand so queries skip it cheaply.
    struct Slot {
        uint32_t item;
        uint32_t groups;
    };

    float cellsPerUnit_;
    std::span<const Box> boxes_;
    std::span<const uint32_t> groups_;
    std::span<const uint8_t> moving_;
    // The cells each box covers.
    std::vector<CellRange> ranges_;
    // Items by bucket: the items of bucket b are slots_[starts_[b] .. starts_[b + 1]).
    std::vector<uint32_t> starts_;
    std::vector<Slot> slots_;
    // For each slot, the next slot of its bucket whose item can move (the bucket's end if none).
    std::vector<uint32_t> nextMoving_;
    // The next free place of each bucket while building.
    std::vector<uint32_t> fill_;
    std::vector<uint32_t> large_;
    // An item of a group with a copy of its box, so a query that tests a group's items one by
    // one reads them in a row.
    struct Member {
        uint32_t item;
        Box box;
    };
    // The members of each group bit, in ascending order.
    std::array<std::vector<Member>, 32> byGroup_;
    // Query marks, one bit per item, and the lowest and highest word a query has marked.
    std::vector<uint64_t> marks_;
    size_t firstMarked_ = 0;
    size_t lastMarked_ = 0;
};

}  // namespace engine
