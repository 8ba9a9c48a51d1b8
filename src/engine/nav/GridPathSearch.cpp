/*
 * Answers a path query by moving both ends to walkable cells, running A* between them and handing
 * the cell route to the smoother. The node records, heap and route buffer outlive a query, so
 * Begin has to run before anything is opened: it advances the generation stamp that every seen and
 * closed test compares against. Open alone writes a node's cost and parent and pushes its heap
 * entry, which keeps the two in step.
 */
#include "engine/nav/GridPathSearch.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "engine/nav/PathSmoothing.h"

namespace engine {
namespace {

// Costs saturate here so that the key keeps them whole: far above any route's real cost.
constexpr uint64_t kMaxCost = (uint64_t{1} << 39) - 1;
// With the 39-bit estimate above them, these 24 bits make a key of 63 bits, so the shift in Open
// never loses a high bit.
constexpr int kRemainingBits = 24;

// The point a path uses for `requested`: itself when its cell is walkable, else the nearest
// walkable cell's centre; none when the graph has no walkable cell.
std::optional<GridGraph::Cell> EndCell(const GridGraph& graph, const Vector3& requested,
                                       Vector3& point) {
    const std::optional<GridGraph::Cell> cell = graph.NearestWalkable(requested);
    // The point is written only when a cell was found; callers must test the returned cell before
    // using it.
    if (cell) point = *cell == graph.CellAt(requested) ? requested : graph.CellCenter(*cell);
    return cell;
}

}  // namespace

void GridPathSearch::FindPath(const GridGraph& graph, const Vector3& from, const Vector3& to,
                              NavPath& out) {
    out.found = false;
    out.points.clear();
    Vector3 start;
    Vector3 end;
    const std::optional<GridGraph::Cell> startCell = EndCell(graph, from, start);
    const std::optional<GridGraph::Cell> endCell = EndCell(graph, to, end);
    if (!startCell || !endCell) return;
    // Smoothing needs a route of at least one cell, which a successful search guarantees; on
    // failure the points stay empty as cleared above.
    if (!Search(graph, graph.Index(*startCell), graph.Index(*endCell))) return;
    SmoothPath(graph, cells_, start, end, out.points);
    out.found = true;
}

void GridPathSearch::Begin(int count) {
    if (nodes_.size() < static_cast<size_t>(count)) nodes_.resize(static_cast<size_t>(count));
    // Zero is the stamp of a fresh record, so it can never be a live generation. When the counter
    // wraps, old stamps could match again, so all are wiped and counting restarts at 1.
    if (++generation_ == 0) {
        for (Node& node : nodes_) node.seen = node.closed = 0;
        generation_ = 1;
    }
    open_.clear();
    cells_.clear();
}

void GridPathSearch::Open(int node, int parent, uint64_t cost, uint64_t remaining) {
    Node& record = nodes_[static_cast<size_t>(node)];
    record.cost = cost;
    record.parent = parent;
    record.seen = generation_;
    // For example, cost 30 with 10 remaining and cost 10 with 30 remaining both estimate 40; the
    // low bits, 10 against 30, let the first one leave the heap earlier.
    const uint64_t estimate = std::min(cost + remaining, kMaxCost);
    const uint64_t tieBreak = std::min(remaining, (uint64_t{1} << kRemainingBits) - 1);
    open_.push_back({estimate << kRemainingBits | tieBreak, node});
    std::push_heap(open_.begin(), open_.end(), Later{});
}

uint64_t GridPathSearch::Octile(GridGraph::Cell a, GridGraph::Cell b) {
    const uint64_t dx = static_cast<uint64_t>(std::abs(a.x - b.x));
    const uint64_t dz = static_cast<uint64_t>(std::abs(a.z - b.z));
    // Moving 5 by 2 cells takes 2 diagonal steps and 5 + 2 - 4 = 3 straight ones.
    const uint64_t diagonal = std::min(dx, dz);
    return GridGraph::kDiagonalCost * diagonal +
           GridGraph::kStraightCost * (dx + dz - 2 * diagonal);
}

bool GridPathSearch::Search(const GridGraph& graph, int start, int goal) {
    Begin(graph.cellCount());
    const GridGraph::Cell goalCell = graph.CellOf(goal);
    Open(start, -1, 0, Octile(graph.CellOf(start), goalCell));
    while (!open_.empty()) {
        std::pop_heap(open_.begin(), open_.end(), Later{});
        const int current = open_.back().node;
        open_.pop_back();
        // This reference stays valid while neighbours are opened, because nodes_ is resized only
        // in Begin.
        Node& record = nodes_[static_cast<size_t>(current)];
        // A node re-opened at a lower cost leaves its older heap entries behind.
        if (record.closed == generation_) continue;
        record.closed = generation_;
        // The goal is tested when it leaves the heap, not when it is first opened, since a cheaper
        // way in may turn up while it waits.
        if (current == goal) {
            // Parents lead from the goal back to the start, whose parent is -1, hence the reversal
            // afterwards.
            for (int n = goal; n != -1; n = nodes_[static_cast<size_t>(n)].parent) {
                cells_.push_back(n);
            }
            std::reverse(cells_.begin(), cells_.end());
            return true;
        }
        const GridGraph::Cell cell = graph.CellOf(current);
        const uint8_t moves = graph.Moves(current);
        for (size_t i = 0; i < GridGraph::kSteps.size(); ++i) {
            // Bit i of the mask belongs to kSteps[i]. No bounds check follows, so the mask must
            // already exclude steps that leave the grid.
            if ((moves >> i & 1u) == 0) continue;
            const GridGraph::Step step = GridGraph::kSteps[i];
            const GridGraph::Cell next{cell.x + step.dx, cell.z + step.dz};
            const int index = graph.Index(next);
            const Node& neighbour = nodes_[static_cast<size_t>(index)];
            if (neighbour.closed == generation_) continue;
            const bool diagonal = step.dx != 0 && step.dz != 0;
            const uint64_t cost = std::min(
                record.cost + (diagonal ? GridGraph::kDiagonalCost : GridGraph::kStraightCost) +
                    graph.Penalty(index),
                kMaxCost);
            // An equal cost keeps the earlier parent, so ties neither change the route nor add
            // heap entries.
            if (neighbour.seen == generation_ && neighbour.cost <= cost) continue;
            Open(index, current, cost, Octile(next, goalCell));
        }
    }
    return false;
}

}  // namespace engine
