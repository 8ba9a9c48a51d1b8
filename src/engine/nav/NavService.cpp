/*
 * Runs the agents' pass each frame and routes path queries to a graph by name. The constructor
 * hooks the pass into the world and the destructor unhooks it, because the callback captures this
 * service. Queries share one search object and its buffers, so they must run one at a time.
 */
#include "engine/nav/NavService.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/log/Guard.h"

namespace engine {

namespace {

// Shares of the re-plan interval by listing order: multiples of the golden ratio's fraction
// spread any number of agents evenly over the interval.
constexpr double kPhaseStep = 0.6180339887498949;

}  // namespace

NavService::NavService() : world_(World::Current()) {
    hook_ = world_.AddHook(FramePhase::Navigation, [this] { StepAgents(Time::deltaTime()); });
}

NavService::~NavService() {
    world_.RemoveHook(hook_);
}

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
        // The caller's buffer may still hold an earlier path, so a failed lookup has to empty it.
        out.found = false;
        out.points.clear();
    }
}

void NavService::Add(NavAgent& agent) {
    // The phase is kept when an agent is disabled and enabled again. The third agent listed gets
    // the fraction of 2 * 0.618 = 1.236, about 0.236; the first gets 0 and re-plans in the pass
    // after its first plan.
    if (!agent.phaseSet_) {
        double whole = 0.0;
        agent.repathPhase_ = static_cast<float>(
            std::modf(static_cast<double>(agentsListed_++) * kPhaseStep, &whole));
        agent.phaseSet_ = true;
    }
    agents_.Add(agent);
}

void NavService::Remove(NavAgent& agent) {
    agents_.Remove(agent);
}

void NavService::StepAgents(float deltaTime) {
    // Stopping here also keeps agents with a zero re-plan interval from planning while time stands
    // still.
    if (deltaTime <= 0.0f) return;
    agents_.ForEach([deltaTime](NavAgent& agent) {
        Guard("NavAgent", [&agent, deltaTime] { agent.Step(deltaTime); });
    });
}

}  // namespace engine
