/*
 * Checks when agents plan their paths and that the results repeat: how many requests a repath
 * interval leads to, how agents that start together spread theirs over the frames, whether a
 * template can set up a working agent, and whether a chase run twice ends the same. Counts come
 * from the requester's running total, read between frames. The fixture tests use the fixture's
 * engine and map, while the chase builds and tears down an engine of its own for each run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/nav/NavAgentFixture.h"
#include "engine/nav/NavService.h"
#include "engine/runtime/Engine.h"

namespace engine {
namespace {

using nav_test::FlatDistance;

const std::vector<std::string> kField = {
    "....................",  //
    "....#.........#.....",  //
    "....#...###...#.....",  //
    "....#...###...#.....",  //
    "....#.........#.....",  //
    "....................",  //
};

class NavAgentPlanningTest : public nav_test::NavAgentFixture {};

// Agent and target stay far apart, so planning goes on to the last frame: in three seconds the
// agent covers at most 0.5 * 3 = 1.5 units and the target 180 * 0.01 = 1.8, of the 19 between them
// in x. With an interval of 0.5 the plans fall at 0, 0.5, 1, 1.5, 2 and 2.5 seconds, which makes
// 6, or 7 with an early one.
TEST_F(NavAgentPlanningTest, TheRepathIntervalSetsHowOftenPathsArePlanned) {
    struct Case {
        float interval;
        int fewest;
        int most;
    };
    // Three seconds of 60 frames: the first plan, then one per interval (a first re-plan that
    // comes early by the agent's share of the interval adds at most one).
    for (const Case& c : {Case{0.0f, 180, 180}, Case{0.5f, 6, 7}, Case{1.0f, 3, 4}}) {
        SCOPED_TRACE(testing::Message() << "interval " << c.interval);
        Map(kField);
        NavAgent& agent = Agent({-9.5f, 0.0f, -2.5f}, 0.5f);
        agent.repathInterval = c.interval;
        Transform& target = Marker({9.5f, 0.0f, 2.5f});
        Destination(agent).SetTarget(&target);
        for (int frame = 0; frame < 180; ++frame) {
            target.SetPosition(target.position() + Vector3{-0.01f, 0.0f, 0.0f});
            Step(1);
        }
        EXPECT_GE(Requester(agent).requestCount(), c.fewest);
        EXPECT_LE(Requester(agent).requestCount(), c.most);
        Object::Destroy(&agent.gameObject());
        Object::Destroy(&target.gameObject());
        Step(1);
    }
}

TEST_F(NavAgentPlanningTest, AgentsThatStartTogetherRePlanInDifferentFrames) {
    Map(kField);
    Transform& target = Marker({9.5f, 0.0f, 2.5f});
    std::vector<NavAgent*> agents;
    // Ten to a row, 0.1 apart, in six rows 0.5 apart: agent 37 stands at x -9.5 + 0.7 = -8.8 and z
    // -2.5 + 1.5 = -1.
    for (int i = 0; i < 60; ++i) {
        NavAgent& agent = Agent({-9.5f + 0.1f * static_cast<float>(i % 10), 0.0f,
                                 -2.5f + 0.5f * static_cast<float>(i / 10)},
                                0.5f);
        agent.repathInterval = 0.5f;
        Destination(agent).SetTarget(&target);
        agents.push_back(&agent);
    }
    // A total since the agents were made; one frame's share is the difference of two calls.
    const auto requests = [&agents] {
        int total = 0;
        for (const NavAgent* agent : agents) total += Requester(*agent).requestCount();
        return total;
    };
    Step(1);
    EXPECT_EQ(requests(), 60);
    // Over the next second each agent re-plans twice; 60 agents over 60 frames.
    int busiest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        const int before = requests();
        Step(1);
        busiest = std::max(busiest, requests() - before);
    }
    // Two more plans each would make 120; 110 leaves room for ten that fall just outside the
    // second. An even spread is two a frame, so a peak of 5 allows some bunching, whereas agents
    // planning in step would give 60.
    EXPECT_GE(requests(), 60 + 110);
    EXPECT_LE(busiest, 5);
}

TEST_F(NavAgentPlanningTest, TemplateFieldsSetUpAnAgentThatWalksToItsTarget) {
    Map(kField);
    const auto parsed = Template::Parse(R"({"name": "Chase", "children": [
        {"name": "Flag", "transform": {"position": [8.5, 0, 2.5]}},
        {"name": "Runner", "transform": {"position": [-9.5, 0, -2.5]}, "components": [
            {"type": "PathRequester", "fields": {"graphName": "Ascii"}},
            {"type": "NavAgent", "fields": {"radius": 0.3, "height": 1.5, "maxSpeed": 4,
             "maxAcceleration": 999999, "enableRotation": false, "rotationSpeed": 180,
             "slowdownDistance": 0.5, "pickNextWaypointDistance": 0.5,
             "endReachedDistance": 0.1, "repathInterval": 0.5, "isStopped": false}},
            {"type": "NavDestination", "fields": {"target": {"ref": "Flag",
             "component": "Transform"}}}]}]})",
                                        "Chase");
    ASSERT_NE(parsed, nullptr);
    EXPECT_EQ(CountLog(LogLevel::Error), 0);
    GameObject& chase = Instantiate(*parsed);
    NavAgent& agent = *chase.transform().Find("Runner")->GetComponent<NavAgent>();
    EXPECT_EQ(agent.maxSpeed, 4.0f);
    EXPECT_EQ(agent.radius, 0.3f);
    EXPECT_EQ(agent.height, 1.5f);
    EXPECT_FALSE(agent.enableRotation);
    EXPECT_EQ(agent.rotationSpeed, 180.0f);
    EXPECT_EQ(agent.repathInterval, 0.5f);

    // Agent() is not used here, so the walk itself shows that the graph name and the reference to
    // Flag came through the template. The straight line is hypot(18, 5) = 18.7 units, 4.7 seconds
    // at speed 4, which leaves about five seconds for the detour and for slowing down.
    ASSERT_TRUE(RunUntilArrived(agent, 10.0f));
    EXPECT_LE(FlatDistance(agent.transform().position(), {8.5f, 0.0f, 2.5f}),
              agent.endReachedDistance);
    EXPECT_TRUE(nav_test::StaysOnWalkableCells(graph(), trail()));
}

// Twenty agents chasing four circling targets across the field for five seconds, in a world of
// its own; the positions they end at.
std::vector<Vector3> RunChase() {
    Engine engine;
    nav_test::AsciiGrid grid(kField);
    NavService::Current().Register(grid.graph);
    std::vector<Transform*> targets;
    for (int i = 0; i < 4; ++i) {
        GameObject& target = GameObject::Create("Target");
        target.transform().SetPosition({6.0f, 0.0f, -2.0f + static_cast<float>(i)});
        targets.push_back(&target.transform());
    }
    std::vector<NavAgent*> agents;
    for (int i = 0; i < 20; ++i) {
        GameObject& object = GameObject::Create("Agent");
        object.transform().SetPosition(
            {-9.0f + 0.3f * static_cast<float>(i % 5), 0.0f, -2.0f + static_cast<float>(i / 5)});
        object.AddComponent<PathRequester>().graphName = "Ascii";
        NavAgent& agent = object.AddComponent<NavAgent>();
        agent.maxSpeed = 1.5f + 0.1f * static_cast<float>(i);
        // Even agents plan every half second and odd ones in every pass. As targets go by i % 4,
        // targets 0 and 2 are chased by the first kind and 1 and 3 by the second.
        agent.repathInterval = i % 2 == 0 ? 0.5f : 0.0f;
        object.AddComponent<NavDestination>().SetTarget(targets[static_cast<size_t>(i % 4)]);
        agents.push_back(&agent);
    }
    for (int frame = 0; frame < 300; ++frame) {
        const float angle = 0.02f * static_cast<float>(frame);
        for (size_t i = 0; i < targets.size(); ++i) {
            targets[i]->SetPosition({6.0f + 2.0f * std::cos(angle + static_cast<float>(i)), 0.0f,
                                     2.0f * std::sin(angle + static_cast<float>(i))});
        }
        engine.Frame(1.0f / 60.0f);
    }
    std::vector<Vector3> positions;
    for (const NavAgent* agent : agents) positions.push_back(agent->transform().position());
    // The grid is a local, so its graph has to leave the service before the function returns. The
    // positions are copied out first, while the engine and its agents still exist.
    NavService::Current().Unregister(grid.graph);
    return positions;
}

TEST(NavAgentDeterminismTest, TwoIdenticalRunsEndWithTheSamePositions) {
    const std::vector<Vector3> first = RunChase();
    const std::vector<Vector3> second = RunChase();
    ASSERT_EQ(first.size(), second.size());
    // Coordinates are compared exactly, since even a tiny drift means that the runs took different
    // steps. The farthest start, (-7.8, 0, -2), lies 2.33 from the point used below, so an agent
    // that never moved would fail the distance check.
    for (size_t i = 0; i < first.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(first[i].x, second[i].x);
        EXPECT_EQ(first[i].y, second[i].y);
        EXPECT_EQ(first[i].z, second[i].z);
        // They went somewhere.
        EXPECT_GT(FlatDistance(first[i], {-9.0f, 0.0f, 0.0f}), 3.0f);
    }
}

}  // namespace
}  // namespace engine
