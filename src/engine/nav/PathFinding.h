// Path finding: the game's entry point to the grid graphs of the current world (scans, lookup
// by name and smoothed A* paths).
#pragma once

#include <string_view>

#include "engine/math/Vector3.h"
#include "engine/nav/GridGraph.h"
#include "engine/nav/NavPath.h"

namespace engine {

class PathFinding {
public:
    // Scans every registered graph from the physics colliders now.
    static void ScanAll();
    // The first registered graph with this name, or null.
    static GridGraph* Graph(std::string_view name);
    // The smoothed A* path on the named graph. A start or end outside the graph or in a blocked
    // cell moves to the nearest walkable cell's centre; the path ends at `to` when that is
    // walkable. Not found (no points) for an unknown graph or when no route exists.
    static NavPath FindPath(std::string_view graphName, const Vector3& from, const Vector3& to);
};

}  // namespace engine
