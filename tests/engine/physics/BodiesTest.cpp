/*
 * Steps a physics world with static, kinematic and dynamic bodies and checks where they end up and
 * which collision events they raise. Each test places objects through the shared fixture, runs
 * fixed steps of 0.02 s, then compares positions and the journal that the objects' event logs
 * write. Taking the journal also empties it, so each comparison covers only the steps since the
 * previous one.
 */
#include <gtest/gtest.h>

#include "engine/physics/PhysicsTest.h"
#include "engine/physics/PhysicsWorld.h"

using engine::GameObject;
using engine::Rigidbody;
using engine::Vector3;
using physics_test::Body;

namespace {

using Strings = std::vector<std::string>;

class BodiesTest : public physics_test::PhysicsTest {
protected:
    // Ground with its top at y = 0 and a wall from x = -1 to 1, both obstacles.
    void PlaceMap() {
        AddBox(Place("Ground", {0, -0.5f, 0}, 8), {40, 1, 40});
        AddBox(Place("Wall", {0, 2, 0}, 8), {2, 4, 2});
    }
    // A unit capsule 2 high whose feet sink 0.05 into the ground.
    GameObject& PlaceUnit(const Vector3& at, int layer, bool trigger = false) {
        // Half the capsule's height is 1, so a centre at 0.95 puts its lowest point at -0.05. This
        // constant overlap with the ground is there to show that it causes no push.
        GameObject& unit = Place("Unit", at + Vector3(0, 0.95f, 0), layer, Body::Kinematic);
        AddCapsule(unit, 0.5f, 2.0f, trigger);
        return unit;
    }
};

struct BlockCase {
    const char* name;
    int layer;
    bool trigger;
    // Written into the collision matrix for the unit's layer and layer 8 before the step.
    bool obstaclesTouchLayer;
    // The wall's face is at x = 1 and the radius is 0.5, so a blocked unit that starts at 1.3 is
    // pushed out by 0.2 to 1.5. One that is not blocked stays at 1.3.
    float expectedX;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in messages
// instead of its raw bytes.
void PrintTo(const BlockCase& c, std::ostream* out) {
    *out << c.name;
}

class BlockTest : public BodiesTest, public testing::WithParamInterface<BlockCase> {};

TEST_P(BlockTest, KinematicUnitsAreBlockedSidewaysByObstaclesTheirLayerTouches) {
    const BlockCase& c = GetParam();
    engine::PhysicsWorld::Current().collisionMatrix().Set(c.layer, 8, c.obstaclesTouchLayer);
    PlaceMap();
    GameObject& unit = PlaceUnit({1.3f, 0, 0}, c.layer, c.trigger);
    StepPhysics();
    const Vector3 p = unit.transform().position();
    EXPECT_NEAR(p.x, c.expectedX, 1e-4f);
    // The ground under its feet never lifts it.
    EXPECT_FLOAT_EQ(p.y, 0.95f);
    EXPECT_FLOAT_EQ(p.z, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Layers, BlockTest,
                         testing::Values(BlockCase{"soldier", 9, false, true, 1.5f},
                                         BlockCase{"enemy", 10, false, true, 1.5f},
                                         BlockCase{"trigger", 9, true, true, 1.3f},
                                         BlockCase{"layer that does not touch obstacles", 9, false,
                                                   false, 1.3f}));

TEST_F(BodiesTest, AUnitWalkingIntoAWallStopsAtItsFaceAndTouchesIt) {
    PlaceMap();
    GameObject& unit = PlaceUnit({3, 0, 0}, 9);
    // Unblocked, 20 moves of 0.3 would carry the unit from x = 3 to -3, right through the wall.
    // Once at 1.5, each move takes it to 1.2 and the step puts it back, so its centre never passes
    // the face at x = 1.
    for (int i = 0; i < 20; ++i) {
        unit.transform().Translate({-0.3f, 0, 0});
        StepPhysics();
    }
    EXPECT_NEAR(unit.transform().position().x, 1.5f, 1e-4f);
    const Strings journal = TakeJournal();
    // Entries are counted, not compared as a whole, so events with the ground do not matter. One
    // enter and no exit show that being pushed out each step does not end the contact.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Unit:CollisionEnter:Wall"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Wall:CollisionEnter:Unit"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Unit:CollisionExit:Wall"), 0);
}

TEST_F(BodiesTest, ADynamicBodyFallsOntoAStaticBoxAndRestsOnIt) {
    AddBox(Place("Floor", {0, -0.5f, 0}, 8), {4, 1, 4});
    GameObject& ball = Place("Ball", {0, 3, 0}, 0, Body::Dynamic);
    AddSphere(ball, 0.5f);
    // 30 steps are 0.6 s, after which the ball must still be in the air: its centre is above the
    // resting height of 0.5 and nothing has been touched.
    StepPhysics(30);
    EXPECT_GT(ball.transform().position().y, 0.5f);
    EXPECT_EQ(TakeJournal(), Strings{});
    StepPhysics(70);
    EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.01f);
    EXPECT_NEAR(ball.GetComponent<Rigidbody>()->velocity.y, 0.0f, 0.2f);
    EXPECT_EQ(TakeJournal(), (Strings{"Floor:CollisionEnter:Ball", "Ball:CollisionEnter:Floor"}));
    const engine::Collision& hit = ball.GetComponent<physics_test::EventLog>()->lastCollision;
    // The floor was placed without a Rigidbody, so there is none to report. The normal points from
    // the other collider towards the receiver, here up from the floor to the ball.
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_EQ(hit.normal, Vector3::up);
}

TEST_F(BodiesTest, ADynamicBodyWithoutGravityMovesByItsVelocity) {
    GameObject& ball = Place("Ball", Vector3::zero, 0, Body::Dynamic);
    AddSphere(ball, 0.5f);
    Rigidbody& body = *ball.GetComponent<Rigidbody>();
    body.useGravity = false;
    body.velocity = {1, 0, 2};
    // 50 steps of 0.02 s make one second, so the distance covered equals the velocity.
    StepPhysics(50);
    EXPECT_EQ(ball.transform().position(), Vector3(1, 0, 2));
}

TEST_F(BodiesTest, TouchingKinematicUnitsRaiseCollisionEventsWithoutPushingEachOther) {
    GameObject& soldier = Place("Soldier", Vector3::zero, 9, Body::Kinematic);
    AddCapsule(soldier, 0.5f, 2.0f);
    // The centres are 0.9 apart and the radii add up to 1, so the capsules overlap by 0.1. Both
    // are kinematic, so the overlap is reported but not resolved.
    GameObject& enemy = Place("Enemy", {0.9f, 0, 0}, 10, Body::Kinematic);
    AddCapsule(enemy, 0.5f, 2.0f);
    StepPhysics();
    EXPECT_EQ(TakeJournal(),
              (Strings{"Soldier:CollisionEnter:Enemy", "Enemy:CollisionEnter:Soldier"}));
    const engine::Collision& c = soldier.GetComponent<physics_test::EventLog>()->lastCollision;
    EXPECT_EQ(c.collider, enemy.GetComponent<engine::Collider>());
    EXPECT_EQ(c.rigidbody, enemy.GetComponent<Rigidbody>());
    EXPECT_EQ(c.normal, Vector3::left);
    EXPECT_EQ(enemy.transform().position(), Vector3(0.9f, 0, 0));
    // Nothing has moved, so the contact goes on and must not be announced a second time.
    StepPhysics();
    EXPECT_EQ(TakeJournal(), Strings{});
    enemy.transform().SetPosition({3, 0, 0});
    StepPhysics();
    EXPECT_EQ(TakeJournal(),
              (Strings{"Soldier:CollisionExit:Enemy", "Enemy:CollisionExit:Soldier"}));
}

}  // namespace
