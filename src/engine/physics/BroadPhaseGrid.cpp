#include "engine/physics/BroadPhaseGrid.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

namespace engine {
namespace {

constexpr uint32_t kBucketSide = 64;
constexpr uint32_t kBucketCount = kBucketSide * kBucketSide;
// Boxes covering more cells than this are tested against every box instead.
constexpr int64_t kMaxCellsPerBox = 64;
// A query whose cells hold no more than this many items each on average tests every item
// instead of visiting its cells: a cell visit costs about as much as testing a few items.
constexpr int64_t kItemsPerCellVisit = 4;
// Cell coordinates are clamped here, so far-away or broken positions cannot overflow.
constexpr float kMaxCell = 1.0e6f;

int32_t CellOf(float coordinate, float cellsPerUnit) {
    const float c = std::floor(coordinate * cellsPerUnit);
    // Written so that NaN lands on the lower bound.
    if (!(c > -kMaxCell)) return static_cast<int32_t>(-kMaxCell);
    if (c > kMaxCell) return static_cast<int32_t>(kMaxCell);
    return static_cast<int32_t>(c);
}

// All six sides compared before one branch: whether two nearby boxes overlap is hard to
// predict, and one mispredicted branch costs more than the comparisons.
bool Overlaps(const BroadPhaseGrid::Box& a, const BroadPhaseGrid::Box& b) {
    const bool x = (a.min.x <= b.max.x) & (a.max.x >= b.min.x);
    const bool y = (a.min.y <= b.max.y) & (a.max.y >= b.min.y);
    const bool z = (a.min.z <= b.max.z) & (a.max.z >= b.min.z);
    return x & y & z;
}

}  // namespace

BroadPhaseGrid::BroadPhaseGrid(float cellSize) : cellsPerUnit_(1.0f / cellSize) {}

BroadPhaseGrid::CellRange BroadPhaseGrid::RangeOf(const Box& box) const {
    return {CellOf(box.min.x, cellsPerUnit_), CellOf(box.min.z, cellsPerUnit_),
            CellOf(box.max.x, cellsPerUnit_), CellOf(box.max.z, cellsPerUnit_)};
}

uint32_t BroadPhaseGrid::Bucket(int32_t x, int32_t z) {
    // Cells wrap every kBucketSide cells along each axis, so any map up to that many cells
    // across has a bucket for every cell.
    const auto ux = static_cast<uint32_t>(x) & (kBucketSide - 1);
    const auto uz = static_cast<uint32_t>(z) & (kBucketSide - 1);
    return ux | uz * kBucketSide;
}

int64_t BroadPhaseGrid::CellCount(const CellRange& r) {
    return (int64_t{r.x1} - r.x0 + 1) * (int64_t{r.z1} - r.z0 + 1);
}

bool BroadPhaseGrid::IsLarge(const CellRange& r) const {
    return CellCount(r) > kMaxCellsPerBox;
}

void BroadPhaseGrid::Build(std::span<const Box> boxes, std::span<const uint32_t> groups,
                           std::span<const uint8_t> moving) {
    boxes_ = boxes;
    groups_ = groups;
    moving_ = moving;
    large_.clear();
    ranges_.resize(boxes.size());
    starts_.assign(kBucketCount + 1, 0);
    // Count the entries of each bucket, then place them; items go in ascending order, so the
    // items of a bucket are sorted and an item that lands twice in one bucket sits twice in a
    // row.
    for (uint32_t i = 0; i < boxes.size(); ++i) {
        const CellRange r = ranges_[i] = RangeOf(boxes[i]);
        if (IsLarge(r)) {
            large_.push_back(i);
            continue;
        }
        for (int32_t x = r.x0; x <= r.x1; ++x) {
            for (int32_t z = r.z0; z <= r.z1; ++z) ++starts_[Bucket(x, z) + 1];
        }
    }
    for (uint32_t b = 0; b < kBucketCount; ++b) starts_[b + 1] += starts_[b];
    slots_.resize(starts_[kBucketCount]);
    fill_.assign(starts_.begin(), starts_.end() - 1);
    size_t nextLarge = 0;
    for (uint32_t i = 0; i < boxes.size(); ++i) {
        if (nextLarge < large_.size() && large_[nextLarge] == i) {
            ++nextLarge;
            continue;
        }
        const CellRange& r = ranges_[i];
        const Slot slot{i, GroupsOf(i)};
        for (int32_t x = r.x0; x <= r.x1; ++x) {
            for (int32_t z = r.z0; z <= r.z1; ++z) slots_[fill_[Bucket(x, z)]++] = slot;
        }
    }
    for (std::vector<Member>& members : byGroup_) members.clear();
    for (uint32_t i = 0; i < groups_.size(); ++i) {
        for (uint32_t bits = groups_[i]; bits != 0; bits &= bits - 1) {
            byGroup_[static_cast<size_t>(std::countr_zero(bits))].push_back({i, boxes[i]});
        }
    }
    nextMoving_.resize(slots_.size());
    for (uint32_t b = 0; b < kBucketCount; ++b) {
        uint32_t next = starts_[b + 1];
        for (uint32_t p = starts_[b + 1]; p-- > starts_[b];) {
            nextMoving_[p] = next;
            if (Moves(slots_[p].item)) next = p;
        }
    }
    marks_.assign((boxes.size() + 63) / 64, 0);
}

uint32_t BroadPhaseGrid::PairsWith(uint32_t item, std::span<const uint32_t> meets) const {
    if (meets.empty() || groups_.empty()) return kAllGroups;
    uint32_t with = 0;
    for (uint32_t bits = groups_[item]; bits != 0; bits &= bits - 1) {
        const auto bit = static_cast<size_t>(std::countr_zero(bits));
        if (bit < meets.size()) with |= meets[bit];
    }
    return with;
}

void BroadPhaseGrid::CollectPairs(std::vector<std::pair<uint32_t, uint32_t>>& out,
                                  std::span<const uint32_t> meets) const {
    for (uint32_t b = 0; b < kBucketCount; ++b) {
        const uint32_t begin = starts_[b];
        const uint32_t end = starts_[b + 1];
        for (uint32_t p = begin; p < end; ++p) {
            const uint32_t i = slots_[p].item;
            if (p > begin && slots_[p - 1].item == i) continue;
            const Box& a = boxes_[i];
            const CellRange& ra = ranges_[i];
            const uint32_t with = PairsWith(i, meets);
            // An item that cannot move only meets the items that can.
            const bool aMoves = Moves(i);
            for (uint32_t q = aMoves ? p + 1 : nextMoving_[p]; q < end;
                 q = aMoves ? q + 1 : nextMoving_[q]) {
                const uint32_t j = slots_[q].item;
                // Skips the item itself and a second entry of the one before.
                if (j == slots_[q - 1].item) continue;
                if ((slots_[q].groups & with) == 0 || !Overlaps(a, boxes_[j])) continue;
                // Report the pair only in the bucket of the cell where their overlap begins,
                // which both cover, so it is reported once.
                const CellRange& rc = ranges_[j];
                if (Bucket(std::max(ra.x0, rc.x0), std::max(ra.z0, rc.z0)) == b) {
                    out.emplace_back(i, j);
                }
            }
        }
    }
    for (const uint32_t big : large_) {
        const bool bigMoves = Moves(big);
        const uint32_t with = PairsWith(big, meets);
        for (uint32_t j = 0; j < boxes_.size(); ++j) {
            if (j == big || (!bigMoves && !Moves(j)) || (GroupsOf(j) & with) == 0) continue;
            // Two large items meet once, from the smaller number.
            const bool otherIsLarge = std::binary_search(large_.begin(), large_.end(), j);
            if (otherIsLarge && j < big) continue;
            if (!Overlaps(boxes_[big], boxes_[j])) continue;
            out.emplace_back(std::min(big, j), std::max(big, j));
        }
    }
}

void BroadPhaseGrid::Query(const Box& box, std::vector<uint32_t>& out, uint32_t groups) {
    CellRange r = RangeOf(box);
    // Past kBucketSide cells along an axis the buckets repeat.
    r.x1 = std::min(r.x1, r.x0 + static_cast<int32_t>(kBucketSide) - 1);
    r.z1 = std::min(r.z1, r.z0 + static_cast<int32_t>(kBucketSide) - 1);
    // When visiting the cells costs more, the items are tested one by one instead: those of the
    // query's group when it asks for one, or all of them.
    const bool oneGroup = !groups_.empty() && std::has_single_bit(groups);
    const std::vector<Member>* members =
        oneGroup ? &byGroup_[static_cast<size_t>(std::countr_zero(groups))] : nullptr;
    const size_t count = members ? members->size() : boxes_.size();
    if (CellCount(r) * kItemsPerCellVisit >= static_cast<int64_t>(count)) {
        if (members) {
            for (const Member& m : *members) {
                if (Overlaps(box, m.box)) out.push_back(m.item);
            }
            return;
        }
        for (uint32_t i = 0; i < boxes_.size(); ++i) {
            if ((GroupsOf(i) & groups) != 0 && Overlaps(box, boxes_[i])) out.push_back(i);
        }
        return;
    }
    for (int32_t x = r.x0; x <= r.x1; ++x) {
        for (int32_t z = r.z0; z <= r.z1; ++z) {
            const uint32_t b = Bucket(x, z);
            for (uint32_t p = starts_[b]; p < starts_[b + 1]; ++p) {
                if ((slots_[p].groups & groups) != 0) Take(slots_[p].item, box);
            }
        }
    }
    for (const uint32_t big : large_) {
        if ((GroupsOf(big) & groups) != 0) Take(big, box);
    }
    Collect(out);
}

void BroadPhaseGrid::Take(uint32_t item, const Box& box) {
    uint64_t& word = marks_[item / 64];
    const uint64_t bit = uint64_t{1} << (item % 64);
    if ((word & bit) == 0 && Overlaps(box, boxes_[item])) word |= bit;
}

void BroadPhaseGrid::Collect(std::vector<uint32_t>& out) {
    for (size_t w = 0; w < marks_.size(); ++w) {
        uint64_t bits = std::exchange(marks_[w], 0);
        for (; bits != 0; bits &= bits - 1) {
            out.push_back(static_cast<uint32_t>(w * 64) +
                          static_cast<uint32_t>(std::countr_zero(bits)));
        }
    }
}

}  // namespace engine
