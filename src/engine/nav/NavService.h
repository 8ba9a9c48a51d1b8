// The nav service: the world's registry of grid graphs (in registration order) and the one
// reusable path search that answers every query on them.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/World.h"
#include "engine/nav/GridGraph.h"
#include "engine/nav/GridPathSearch.h"
#include "engine/nav/NavPath.h"

namespace engine {

class NavService final : public WorldService {
public:
    // The current world's service.
    static NavService& Current();

    // Adds a graph (once); it must stay where it is until it is removed.
    void Register(GridGraph& graph);
    void Unregister(GridGraph& graph);
    const std::vector<GridGraph*>& graphs() const { return graphs_; }
    // The first registered graph with this name, or null.
    GridGraph* Find(std::string_view name) const;

    // Scans every registered graph from the colliders now.
    void ScanAll();
    // Fills `out` with the path on the named graph; not found when no graph has the name.
    void FindPath(std::string_view graphName, const Vector3& from, const Vector3& to, NavPath& out);

private:
    std::vector<GridGraph*> graphs_;
    GridPathSearch search_;
};

}  // namespace engine
