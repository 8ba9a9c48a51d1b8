#include "engine/nav/NavService.h"

#include <algorithm>

namespace engine {

NavService& NavService::Current() {
    return World::Current().Service<NavService>();
}

void NavService::Register(GridGraph& graph) {
    if (std::find(graphs_.begin(), graphs_.end(), &graph) == graphs_.end()) {
        graphs_.push_back(&graph);
    }
}

void NavService::Unregister(GridGraph& graph) {
    std::erase(graphs_, &graph);
}

GridGraph* NavService::Find(std::string_view name) const {
    const auto found = std::find_if(graphs_.begin(), graphs_.end(),
                                    [name](const GridGraph* g) { return g->name() == name; });
    return found == graphs_.end() ? nullptr : *found;
}

void NavService::ScanAll() {
    for (GridGraph* graph : graphs_) graph->Scan();
}

void NavService::FindPath(std::string_view graphName, const Vector3& from, const Vector3& to,
                          NavPath& out) {
    if (const GridGraph* graph = Find(graphName)) {
        search_.FindPath(*graph, from, to, out);
    } else {
        out.found = false;
        out.points.clear();
    }
}

}  // namespace engine
