// Line-of-sight smoothing of a grid route: string pulling that keeps each straight stretch over
// walkable cells no costlier than the route itself crossed there.
#pragma once

#include <span>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/nav/GridGraph.h"

namespace engine {

// Writes the corners of the route through `cells` (by index, start first) from `start` (a point
// in the first cell) to `end` (a point in the last) into `points`: from each corner the path
// runs straight to the farthest following route point it reaches over walkable cells whose
// penalty is at most the highest penalty of the route cells it replaces.
void SmoothPath(const GridGraph& graph, std::span<const int> cells, const Vector3& start,
                const Vector3& end, std::vector<Vector3>& points);

}  // namespace engine
