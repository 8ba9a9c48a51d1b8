/*
 * Copies the component's fields into the graph's settings and keeps the graph listed with the nav
 * service while enabled. The service stores a pointer to graph_, so the listing must end before
 * this component is destroyed or moved.
 */
#include "engine/nav/PathGraph.h"

#include "engine/assets/FieldSet.h"
#include "engine/nav/NavService.h"

namespace engine {

QV_REGISTER_TYPE(PathGraph, Component);
QV_TEMPLATE_FIELDS(PathGraph);

void PathGraph::DescribeFields(FieldSet<PathGraph>& f) {
    f("graphName", &PathGraph::graphName)("center", &PathGraph::center)("width", &PathGraph::width)(
        "depth", &PathGraph::depth)("cellSize", &PathGraph::cellSize)(
        "obstacleLayers", &PathGraph::obstacleLayers)("agentRadius", &PathGraph::agentRadius)(
        "agentHeight", &PathGraph::agentHeight);
}

void PathGraph::ApplyFields() {
    GridGraphSettings settings{graphName, center,         width,       depth,
                               cellSize,  obstacleLayers, agentRadius, agentHeight};
    // Both OnEnable and Start come here; skipping equal settings keeps a scan made in between from
    // being lost.
    if (!(settings == graph_.settings())) graph_.Configure(std::move(settings));
}

void PathGraph::OnEnable() {
    ApplyFields();
    NavService::Current().Register(graph_);
    registered_ = true;
}

void PathGraph::Start() {
    ApplyFields();
}

void PathGraph::OnDisable() {
    if (!registered_) return;
    NavService::Current().Unregister(graph_);
    registered_ = false;
}

}  // namespace engine
