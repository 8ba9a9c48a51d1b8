// A fixture for the path-following agent tests: a grid drawn as text registered as the graph
// "Ascii", agents made of a PathRequester on it, a NavAgent and a NavDestination, and frame
// stepping that records where an agent went.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/nav/AsciiGrid.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavDestination.h"
#include "engine/nav/PathRequester.h"
#include "support/EngineTest.h"

namespace nav_test {

class NavAgentFixture : public testing_support::EngineTest {
protected:
    // Unregisters the map.
    ~NavAgentFixture() override;

    // Draws the map (see AsciiGrid.h) and registers it in place of the last one.
    void Map(std::vector<std::string> rows);
    // The graph drawn last.
    const engine::GridGraph& graph() const { return grid_->graph; }
    // The centre of the first cell drawn with `mark`.
    engine::Vector3 Centre(char mark) const { return grid_->Centre(mark); }

    // An agent standing at `position` with the given top speed, planning every pass.
    static engine::NavAgent& Agent(const engine::Vector3& position, float maxSpeed = 2.0f);
    // A plain object at `position`, for agents to follow.
    static engine::Transform& Marker(const engine::Vector3& position);
    // The destination setter and the requester of an agent made by Agent().
    static engine::NavDestination& Destination(const engine::NavAgent& agent) {
        return *agent.GetComponent<engine::NavDestination>();
    }
    static engine::PathRequester& Requester(const engine::NavAgent& agent) {
        return *agent.GetComponent<engine::PathRequester>();
    }

    // Runs frames until the agent reaches the end of its path or `seconds` pass, recording its
    // positions into trail(); true when it arrived.
    bool RunUntilArrived(engine::NavAgent& agent, float seconds, float frameSeconds = 1.0f / 60.0f);
    // Every position recorded by RunUntilArrived, the start first.
    const std::vector<engine::Vector3>& trail() const { return trail_; }

private:
    std::optional<AsciiGrid> grid_;
    std::vector<engine::Vector3> trail_;
};

// The distance between two points on the ground plane.
float FlatDistance(const engine::Vector3& a, const engine::Vector3& b);

}  // namespace nav_test
