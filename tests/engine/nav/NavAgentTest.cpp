/*
 * Checks how an agent walks: it goes round walls to a point or a moving target, slows down, turns,
 * halts, resumes and gives its path up. Each test draws a map, makes an agent, gives its
 * NavDestination a point or a Transform and then steps frames, in which the agent plans and moves;
 * results are read between frames. Unless a test changes the interval, agents plan in every pass,
 * so an unchanged request count means that planning has stopped.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Time.h"
#include "engine/nav/NavAgentFixture.h"

namespace engine {
namespace {

using nav_test::FlatDistance;
using nav_test::StaysOnWalkableCells;

// A wall between the start S and the goal G, open at its ends.
const std::vector<std::string> kWall = {
    "............",  //
    "......#.....",  //
    "......#.....",  //
    ".S....#...G.",  //
    "......#.....",  //
    "......#.....",  //
    "............",  //
};

class NavAgentTest : public nav_test::NavAgentFixture {};

TEST_F(NavAgentTest, WalksAroundAWallAndStopsWithinTheEndReachedDistance) {
    struct Case {
        float maxSpeed;
        float frameSeconds;
    };
    // The agent can move 2 / 60 = 0.03, 5 / 30 = 0.17 and 12 * 0.1 = 1.2 units a frame. The last
    // is long enough to pass a corner or the goal within one frame, yet the agent must neither cut
    // through the wall nor overshoot.
    for (const Case& c : {Case{2.0f, 1.0f / 60.0f}, Case{5.0f, 1.0f / 30.0f}, Case{12.0f, 0.1f}}) {
        SCOPED_TRACE(testing::Message() << c.maxSpeed << " units/s, frames of " << c.frameSeconds);
        Map(kWall);
        NavAgent& agent = Agent(Centre('S'), c.maxSpeed);
        // Off the centre of its cell, so the path has to end at the point itself.
        const Vector3 goal = Centre('G') + Vector3{0.2f, 0.0f, -0.3f};
        Destination(agent).SetPoint(goal);

        ASSERT_TRUE(RunUntilArrived(agent, 20.0f, c.frameSeconds));
        EXPECT_TRUE(StaysOnWalkableCells(graph(), trail()));
        EXPECT_LE(FlatDistance(agent.transform().position(), goal), agent.endReachedDistance);
        EXPECT_TRUE(agent.hasPath());
        EXPECT_LE(agent.remainingDistance(), agent.endReachedDistance);
        // It stays where it arrived.
        const Vector3 arrived = agent.transform().position();
        Step(20, c.frameSeconds);
        EXPECT_EQ(agent.velocity(), Vector3::zero);
        EXPECT_EQ(agent.transform().position(), arrived);
        Object::Destroy(&agent.gameObject());
        Step(1);
    }
}

TEST_F(NavAgentTest, SlowsDownInProportionToThePathLeftWithinTheSlowDownDistance) {
    Map({".S......G."});
    NavAgent& agent = Agent(Centre('S'), 3.0f);
    Destination(agent).SetPoint(Centre('G'));
    // The first pass plans, so remainingDistance() is finite when the loop starts; without a path
    // it is infinity.
    Step(1);
    int slowFrames = 0;
    while (!agent.reachedEndOfPath() && slowFrames < 200) {
        // Read before the step, because the pass picks its speed from the path left at its start:
        // with half the slow-down distance left, the speed is 3 * 0.5 = 1.5.
        const float before = agent.remainingDistance();
        Step(1);
        const float speed = agent.velocity().magnitude();
        EXPECT_NEAR(agent.desiredVelocity().magnitude(), speed, 1e-4f);
        if (before >= agent.slowdownDistance) {
            EXPECT_NEAR(speed, 3.0f, 1e-4f) << "at " << before;
        } else {
            EXPECT_NEAR(speed, 3.0f * before / agent.slowdownDistance, 1e-4f) << "at " << before;
            ++slowFrames;
        }
    }
    EXPECT_TRUE(agent.reachedEndOfPath());
    // Shows that the agent did go through the slow part; otherwise the proportional check might
    // never have run.
    EXPECT_GT(slowFrames, 5);
}

TEST_F(NavAgentTest, FollowsAMovingTransformToWhereItStops) {
    for (const float interval : {0.0f, 0.5f}) {
        SCOPED_TRACE(testing::Message() << "re-path interval " << interval);
        Map(kWall);
        NavAgent& agent = Agent(Centre('S'), 3.0f);
        agent.repathInterval = interval;
        // The target runs up beside the wall and round its far end.
        Transform& target = Marker(Centre('G'));
        Destination(agent).SetTarget(&target);
        // The target travels 180 / 60 = 3 units along z and then stands still. RunUntilArrived
        // starts a new trail, so the walkable check covers the walk after that point.
        for (int frame = 0; frame < 180; ++frame) {
            target.SetPosition(target.position() + Vector3{0.0f, 0.0f, 1.0f / 60.0f});
            Step(1);
        }
        EXPECT_TRUE(RunUntilArrived(agent, 5.0f));
        EXPECT_LE(FlatDistance(agent.transform().position(), target.position()),
                  agent.endReachedDistance);
        EXPECT_TRUE(StaysOnWalkableCells(graph(), trail()));
        Object::Destroy(&agent.gameObject());
        Object::Destroy(&target.gameObject());
        Step(1);
    }
}

TEST_F(NavAgentTest, KeepsTheLastPointOfATargetThatIsDestroyed) {
    Map(kWall);
    NavAgent& agent = Agent(Centre('S'));
    Transform& target = Marker(Centre('G'));
    Destination(agent).SetTarget(&target);
    Step(5);
    // The target moves before it is destroyed, so a destination read just once, in SetTarget,
    // would end at the wrong place. At speed 2 the agent covers about a third of a unit before the
    // target goes, which leaves nearly the whole walk for afterwards.
    const Vector3 last = Centre('G') + Vector3{0.0f, 0.0f, 2.0f};
    target.SetPosition(last);
    Step(5);
    Object::Destroy(&target.gameObject());
    Step(1);
    ASSERT_FALSE(Destination(agent).target());

    ASSERT_TRUE(RunUntilArrived(agent, 20.0f));
    EXPECT_TRUE(Destination(agent).hasDestination());
    EXPECT_EQ(Destination(agent).point(), last);
    EXPECT_LE(FlatDistance(agent.transform().position(), last), agent.endReachedDistance);
}

TEST_F(NavAgentTest, AStoppedAgentHaltsAtOnceAndGoesOnWhenResumed) {
    Map(kWall);
    NavAgent& agent = Agent(Centre('S'));
    Destination(agent).SetPoint(Centre('G'));
    Step(30);
    ASSERT_NE(agent.velocity(), Vector3::zero);

    // Stopping is not clearing: the position and the request count freeze, although this agent
    // would otherwise plan in every pass, while the path is kept.
    agent.isStopped = true;
    const Vector3 halted = agent.transform().position();
    const int requests = Requester(agent).requestCount();
    Step(30);
    EXPECT_EQ(agent.transform().position(), halted);
    EXPECT_EQ(agent.velocity(), Vector3::zero);
    EXPECT_EQ(agent.desiredVelocity(), Vector3::zero);
    EXPECT_EQ(Requester(agent).requestCount(), requests);
    EXPECT_TRUE(agent.hasPath());

    agent.isStopped = false;
    ASSERT_TRUE(RunUntilArrived(agent, 20.0f));
    EXPECT_LE(FlatDistance(agent.transform().position(), Centre('G')), agent.endReachedDistance);
}

TEST_F(NavAgentTest, ClearingTheDestinationDropsThePathUntilANewOneIsSet) {
    Map(kWall);
    NavAgent& agent = Agent(Centre('S'));
    Destination(agent).SetPoint(Centre('G'));
    Step(30);
    ASSERT_TRUE(agent.hasPath());

    Destination(agent).Clear();
    // The position and the count to hold are taken one frame after Clear(), once the agent has had
    // a pass to drop its path.
    Step(1);
    const Vector3 standing = agent.transform().position();
    const int requests = Requester(agent).requestCount();
    Step(30);
    EXPECT_FALSE(Destination(agent).hasDestination());
    EXPECT_FALSE(agent.hasPath());
    EXPECT_TRUE(agent.path().empty());
    EXPECT_FALSE(agent.reachedEndOfPath());
    EXPECT_EQ(agent.remainingDistance(), std::numeric_limits<float>::infinity());
    EXPECT_EQ(agent.velocity(), Vector3::zero);
    EXPECT_EQ(agent.transform().position(), standing);
    EXPECT_EQ(Requester(agent).requestCount(), requests);

    // In its 30 frames at speed 2 the agent went about one unit, so going back to S is a real walk
    // and not an arrival on the spot.
    Destination(agent).SetPoint(Centre('S'));
    ASSERT_TRUE(RunUntilArrived(agent, 20.0f));
    EXPECT_LE(FlatDistance(agent.transform().position(), Centre('S')), agent.endReachedDistance);
}

TEST_F(NavAgentTest, ADestinationInsideAnObstacleEndsAtTheNearestWalkableCell) {
    Map({
        "..........",  //
        "......###.",  //
        ".S....###.",  //
        "......###.",  //
        "..........",  //
    });
    NavAgent& agent = Agent(Centre('S'));
    // Inside the block, nearer its top-left corner: the nearest free centre lies above it.
    const Vector3 inside = Centre('S') + Vector3{5.4f, 0.0f, 0.3f};
    // The expected cell comes from the graph itself, and the agent must end at its centre, not at
    // the point in the block where it was sent.
    const std::optional<GridGraph::Cell> nearest = graph().NearestWalkable(inside);
    ASSERT_TRUE(nearest);
    Destination(agent).SetPoint(inside);

    ASSERT_TRUE(RunUntilArrived(agent, 20.0f));
    EXPECT_LE(FlatDistance(agent.transform().position(), graph().CellCenter(*nearest)),
              agent.endReachedDistance);
    EXPECT_TRUE(StaysOnWalkableCells(graph(), trail()));
}

TEST_F(NavAgentTest, ATimeScaleOfZeroFreezesAgents) {
    Map(kWall);
    NavAgent& agent = Agent(Centre('S'));
    Destination(agent).SetPoint(Centre('G'));
    Step(10);
    const Vector3 frozen = agent.transform().position();
    const int requests = Requester(agent).requestCount();

    // Frames still run, but no game time passes in them: even an agent that plans in every pass
    // must not send a request.
    Time::setTimeScale(0.0f);
    Step(30);
    EXPECT_EQ(agent.transform().position(), frozen);
    EXPECT_EQ(Requester(agent).requestCount(), requests);

    Time::setTimeScale(1.0f);
    Step(1);
    EXPECT_GT(FlatDistance(agent.transform().position(), frozen), 0.0f);
}

TEST_F(NavAgentTest, AnAgentTurnsTowardsWhereItGoesOnlyWhenRotationIsOn) {
    struct Case {
        bool enableRotation;
        float rotationSpeed;
        float yawAfterHalfASecond;
    };
    // Half a second at 90 degrees a second gives 45. At 720 it would give 360, but the turn ends
    // at the direction of travel, which is 90.
    for (const Case& c :
         {Case{true, 90.0f, 45.0f}, Case{true, 720.0f, 90.0f}, Case{false, 720.0f, 0.0f}}) {
        SCOPED_TRACE(testing::Message() << c.enableRotation << " at " << c.rotationSpeed);
        Map({".S..........G."});
        NavAgent& agent = Agent(Centre('S'));
        agent.enableRotation = c.enableRotation;
        agent.rotationSpeed = c.rotationSpeed;
        Destination(agent).SetPoint(Centre('G'));
        // The first pass plans and moves; the agent turns in every pass it moves, 30 of them.
        Step(30);
        const Vector3 forward = agent.transform().forward();
        // G lies along +x from S. With x as its first argument, atan2 gives 0 for facing +z and 90
        // for facing +x.
        EXPECT_NEAR(std::atan2(forward.x, forward.z) * 180.0f / 3.14159265f, c.yawAfterHalfASecond,
                    0.05f);
        Object::Destroy(&agent.gameObject());
        Step(1);
    }
}

TEST_F(NavAgentTest, DestroyingOneAgentLeavesThePassWhileTheOthersGoOn) {
    Map(kWall);
    NavAgent& doomed = Agent(Centre('S'));
    NavAgent& other = Agent(Centre('S') + Vector3{0.0f, 0.0f, 1.0f});
    Destination(doomed).SetPoint(Centre('G'));
    Destination(other).SetPoint(Centre('G'));
    Step(10);
    // Both agents are under way to the same goal by now. The object goes in the next frame, so
    // doomed must not be used after that.
    Object::Destroy(&doomed.gameObject());
    Step(1);
    ASSERT_TRUE(RunUntilArrived(other, 20.0f));
    EXPECT_LE(FlatDistance(other.transform().position(), Centre('G')), other.endReachedDistance);
}

}  // namespace
}  // namespace engine
