// A* over a grid graph: 8 neighbours without cutting past blocked cells, cell penalties, the
// octile heuristic and deterministic tie-breaking. One search object serves any number of
// queries and graphs one after another: its node records, open heap and result buffers are
// reused, and a generation stamp clears them in constant time.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/nav/GridGraph.h"
#include "engine/nav/NavPath.h"

namespace engine {

class GridPathSearch {
public:
    // Fills `out` (reusing its buffer) with the smoothed path from `from` to `to`. A point
    // outside the graph or in a blocked cell is replaced by the nearest walkable cell's centre;
    // otherwise the path starts and ends at the requested points. Not found (empty) when no
    // walkable route joins the two cells.
    void FindPath(const GridGraph& graph, const Vector3& from, const Vector3& to, NavPath& out);

    // Finds the cheapest route between two walkable cells (by index); true when one exists.
    bool Search(const GridGraph& graph, int start, int goal);
    // The cells of the last route found, start first.
    const std::vector<int>& cells() const { return cells_; }

private:
    struct Node {
        uint64_t cost = 0;
        int32_t parent = -1;
        uint32_t seen = 0;
        uint32_t closed = 0;
    };
    // An open node: the estimated total cost in the high bits of the key, the estimate of the
    // rest (capped) in the low bits.
    struct OpenEntry {
        uint64_t key;
        int32_t node;
    };
    // Starts a query over `count` cells: every node reads as unseen.
    void Begin(int count);
    void Open(int node, int parent, uint64_t cost, uint64_t remaining);
    // Heap order: the lowest estimate first, then the one nearest the goal, then the lowest index.
    struct Later {
        bool operator()(const OpenEntry& a, const OpenEntry& b) const {
            return a.key != b.key ? a.key > b.key : a.node > b.node;
        }
    };
    static uint64_t Octile(GridGraph::Cell a, GridGraph::Cell b);

    std::vector<Node> nodes_;
    std::vector<OpenEntry> open_;
    std::vector<int> cells_;
    uint32_t generation_ = 0;
};

}  // namespace engine
