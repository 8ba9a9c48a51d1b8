// Grid graphs drawn as text for the nav tests: one string per row, the top row the far (+z)
// edge; '#' a blocked cell, 'S' and 'G' walkable cells marking a start and a goal, anything else
// walkable. Cells are 1 unit, the graph centred on the origin.
#pragma once

#include <string>
#include <vector>

#include "engine/nav/GridGraph.h"

namespace nav_test {

struct AsciiGrid {
    explicit AsciiGrid(std::vector<std::string> rows);

    // The centre of the first cell drawn with `mark`.
    engine::Vector3 Centre(char mark) const;

    engine::GridGraph graph;
    std::vector<std::string> rows;
};

// Whether every point along the path, sampled finely, lies on a walkable cell.
bool StaysOnWalkableCells(const engine::GridGraph& graph,
                          const std::vector<engine::Vector3>& points);
// The length of a path on the ground plane.
float PathLength(const std::vector<engine::Vector3>& points);

}  // namespace nav_test
