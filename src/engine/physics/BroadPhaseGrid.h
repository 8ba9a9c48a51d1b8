// The broad phase: a uniform grid over the ground plane (x and z), wrapped onto a fixed number
// of buckets, that finds which boxes may overlap without testing every two. Boxes that cover
// many cells (walls, the ground, large zones) are kept apart and tested against every box.
// Rebuilt from scratch each time; its buffers are kept, so a rebuild allocates nothing once
// they have grown.
#pragma once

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

    explicit BroadPhaseGrid(float cellSize = 2.0f);

    void Build(std::span<const Box> boxes);
    // Appends every two items whose boxes overlap (faces included) once, as (i, j) with i < j.
    void CollectPairs(std::vector<std::pair<uint32_t, uint32_t>>& out) const;
    // Appends the items whose boxes overlap `box`, each once, in ascending order.
    void Query(const Box& box, std::vector<uint32_t>& out);

private:
    struct CellRange {
        int32_t x0, z0, x1, z1;
    };
    CellRange RangeOf(const Box& box) const;
    static uint32_t Bucket(int32_t x, int32_t z);
    bool IsLarge(const CellRange& r) const;

    float cellsPerUnit_;
    std::span<const Box> boxes_;
    // The cells each box covers.
    std::vector<CellRange> ranges_;
    // Items by bucket: the items of bucket b are items_[starts_[b] .. starts_[b + 1]).
    std::vector<uint32_t> starts_;
    std::vector<uint32_t> items_;
    // The next free place of each bucket while building.
    std::vector<uint32_t> fill_;
    std::vector<uint32_t> large_;
    // Query marks: the item was already found by the query numbered queryStamp_.
    std::vector<uint32_t> stamps_;
    uint32_t queryStamp_ = 0;
};

}  // namespace engine
