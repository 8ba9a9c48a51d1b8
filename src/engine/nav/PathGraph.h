// The path graph component: a grid graph described by template fields, registered with the
// world's nav service while the component is enabled.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/nav/GridGraph.h"

namespace engine {

template <class C>
class FieldSet;

class PathGraph : public Component {
    QV_TYPE(PathGraph)

public:
    static void DescribeFields(FieldSet<PathGraph>& f);

    // The graph's shape (the centre in world space), read when the component is enabled and again
    // at its start, so fields set right after adding the component count.
    std::string graphName;
    Vector3 center;
    int width = 10;
    int depth = 10;
    float cellSize = 1.0f;
    int obstacleLayers = 0;
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;

    GridGraph& graph() { return graph_; }

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    // Reshapes the graph when the fields changed (a reshaped graph is walkable until scanned).
    void ApplyFields();

    GridGraph graph_;
    bool registered_ = false;
};

}  // namespace engine
