// The nav service: the world's registry of grid graphs (in registration order), the one
// reusable path search that answers every query on them, and the dense list of enabled
// path-following agents, all stepped in one pass in the frame's navigation phase.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/DenseList.h"
#include "engine/core/World.h"
#include "engine/nav/GridGraph.h"
#include "engine/nav/GridPathSearch.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavPath.h"

namespace engine {

class NavService final : public WorldService {
public:
    // Hooks the agents' pass into the current world's navigation phase.
    NavService();
    ~NavService() override;
    NavService(const NavService&) = delete;
    NavService& operator=(const NavService&) = delete;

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

    // Lists an agent for the pass (once); its first listing fixes its share of the re-plan
    // interval from the count of agents listed before it.
    void Add(NavAgent& agent);
    // Takes an agent out of the pass.
    void Remove(NavAgent& agent);
    // Steps every listed agent once, in list order, by `deltaTime` scaled seconds; nothing
    // happens when no time passes.
    void StepAgents(float deltaTime);

private:
    World& world_;
    int hook_ = 0;
    DenseList<NavAgent, &NavAgent::navSlot_> agents_;
    uint32_t agentsListed_ = 0;
    std::vector<GridGraph*> graphs_;
    GridPathSearch search_;
};

}  // namespace engine
