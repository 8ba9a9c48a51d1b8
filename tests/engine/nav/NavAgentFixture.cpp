/*
 * Builds the scene for the path-following tests and steps it. A test draws a grid first and then
 * makes agents that find it by name; the graph stays registered with the current NavService until
 * the next grid or the destructor takes it off. Running an agent leaves its positions in a trail
 * that can be checked against the grid.
 */
#include "engine/nav/NavAgentFixture.h"

#include <cmath>

#include "engine/nav/NavService.h"

namespace nav_test {

using engine::GameObject;
using engine::NavAgent;
using engine::Vector3;

NavAgentFixture::~NavAgentFixture() {
    if (grid_) engine::NavService::Current().Unregister(grid_->graph);
}

void NavAgentFixture::Map(std::vector<std::string> rows) {
    // The old graph must leave the service while it still exists, as emplace destroys it in the
    // next line. Before the first map there is nothing to remove.
    if (grid_) engine::NavService::Current().Unregister(grid_->graph);
    grid_.emplace(std::move(rows));
    engine::NavService::Current().Register(grid_->graph);
}

NavAgent& NavAgentFixture::Agent(const Vector3& position, float maxSpeed) {
    GameObject& object = GameObject::Create("Agent");
    object.transform().SetPosition(position);
    object.AddComponent<engine::PathRequester>().graphName = "Ascii";
    NavAgent& agent = object.AddComponent<NavAgent>();
    agent.maxSpeed = maxSpeed;
    agent.repathInterval = 0.0f;
    object.AddComponent<engine::NavDestination>();
    return agent;
}

engine::Transform& NavAgentFixture::Marker(const Vector3& position) {
    GameObject& object = GameObject::Create("Marker");
    object.transform().SetPosition(position);
    return object.transform();
}

bool NavAgentFixture::RunUntilArrived(NavAgent& agent, float seconds, float frameSeconds) {
    trail_.assign(1, agent.transform().position());
    for (float elapsed = 0.0f; elapsed < seconds; elapsed += frameSeconds) {
        Step(1, frameSeconds);
        // Recorded before the arrival check, so the trail also holds the point of arrival.
        trail_.push_back(agent.transform().position());
        if (agent.reachedEndOfPath()) return true;
    }
    return false;
}

float FlatDistance(const Vector3& a, const Vector3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

}  // namespace nav_test
