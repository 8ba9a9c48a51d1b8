/*
 * Checks the overlap, check and ray queries of engine::Physics against spheres, capsules and boxes
 * placed in a test scene. A test places named objects, adds colliders to them and compares what a
 * query returns by name, so an expected list states both which colliders are found and in what
 * order. A new collider can be queried at once, while a move made after a query shows only once
 * Step or StepPhysics has run a frame. The two parameterised suites share the scene built by
 * PlaceShapes and probe it with tables of near hits and near misses.
 */
#include <gtest/gtest.h>

#include "engine/core/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsTest.h"

using engine::Collider;
using engine::GameObject;
using engine::Physics;
using engine::Quaternion;
using engine::RaycastHit;
using engine::Vector3;

namespace {

using Strings = std::vector<std::string>;

class QueriesTest : public physics_test::PhysicsTest {
protected:
    // A sphere at x = -10, an upright capsule at x = 0 and a box turned 45 degrees at x = 10.
    void PlaceShapes() {
        // The shapes stand ten units apart, far more than their own reach, so the probes and rays
        // in the tables below meet one shape at most, and a case can expect a count of one or
        // zero.
        AddSphere(Place("Sphere", {-10, 0, 0}), 1.0f);
        // Radius 0.5 and height 3 put the tips at y = 1.5 and -1.5 and the centres of the round
        // caps at y = 1 and -1.
        AddCapsule(Place("Capsule", Vector3::zero), 0.5f, 3.0f);
        GameObject& box = Place("Box", {10, 0, 0});
        // The turn points an edge along x, reaching 1.414 from the centre, while the faces stay at
        // distance 1. Bounds and true shape therefore differ, which the box cases rely on.
        box.transform().SetRotation(Quaternion::Euler(0, 45, 0));
        AddBox(box, {2, 2, 2});
    }
};

// Keeps the order of the query result, so comparing the names also checks the order of the
// colliders.
Strings Names(const std::vector<Collider*>& colliders) {
    Strings names;
    for (const Collider* c : colliders) names.push_back(c->gameObject().name());
    return names;
}

TEST_F(QueriesTest, OverlapSphereFindsEnabledCollidersInCreationOrder) {
    // Created in this order, but placed so that distance or the grid would order them otherwise.
    AddSphere(Place("A", {5.5f, 0, 0}), 0.5f);
    // The centre is 30 away, yet the box spans z = 2 to 58 and so comes within 6 of the origin;
    // comparing centres alone would miss it.
    AddBox(Place("Wall", {0, 0, 30}), {200, 4, 56});
    // A trigger on the Enemy layer: queries report triggers as well, and the masks further down
    // single this one out by its layer.
    AddCapsule(Place("B", {-0.5f, 0, 0.5f}, 10), 0.5f, 2.0f, true);
    // The centre is about 5.52 from the origin; less the radius of 0.3, the nearest point is at
    // about 5.22, inside the query radius of 6.
    auto& c = AddSphere(Place("C", {3.9f, 0, -3.9f}), 0.3f);
    AddSphere(Place("Far", {40, 0, 0}), 1.0f);
    // Leaving and joining again does not change a collider's place in the order.
    c.SetEnabled(false);
    EXPECT_EQ(Names(Physics::OverlapSphere(Vector3::zero, 6.0f)), (Strings{"A", "Wall", "B"}));
    c.SetEnabled(true);
    StepPhysics();
    EXPECT_EQ(Names(Physics::OverlapSphere(Vector3::zero, 6.0f)), (Strings{"A", "Wall", "B", "C"}));
    EXPECT_EQ(
        Names(Physics::OverlapSphere(Vector3::zero, 6.0f, engine::LayerMask::GetMask({"Enemy"}))),
        Strings{"B"});
    // The complement of the mask must give exactly the colliders the mask left out, still in
    // creation order.
    EXPECT_EQ(
        Names(Physics::OverlapSphere(Vector3::zero, 6.0f, ~engine::LayerMask::GetMask({"Enemy"}))),
        (Strings{"A", "Wall", "C"}));
}

TEST_F(QueriesTest, QueriesSeeNewCollidersAtOnceAndMovesFromTheNextFrame) {
    GameObject& a = Place("A", Vector3::zero);
    AddSphere(a, 0.5f);
    EXPECT_EQ(Names(Physics::OverlapSphere(Vector3::zero, 1.0f)), Strings{"A"});
    // Within one frame the queries agree: a move shows from the next frame on.
    a.transform().SetPosition({10, 0, 0});
    EXPECT_EQ(Names(Physics::OverlapSphere(Vector3::zero, 1.0f)), Strings{"A"});
    // One frame of a millisecond, too short for a fixed step, so the new position must arrive with
    // the frame and not with the simulation.
    Step(1, 0.001f);
    EXPECT_EQ(Names(Physics::OverlapSphere(Vector3::zero, 1.0f)), Strings{});
    EXPECT_EQ(Names(Physics::OverlapSphere({10, 0, 0}, 1.0f)), Strings{"A"});
}

TEST_F(QueriesTest, QueriesOfALaterFrameSeeEveryChangeOfAColliderSeenBefore) {
    GameObject& gone = Place("Gone", {0, 0, 5});
    AddSphere(gone, 0.5f);
    GameObject& a = Place("A", Vector3::zero);
    auto& sphere = AddSphere(a, 0.5f);
    EXPECT_EQ(Names(Physics::OverlapSphere(Vector3::zero, 1.0f)), Strings{"A"});
    // A collider created before it leaves, so the others move up in the order.
    gone.SetActive(false);
    a.transform().SetPosition({10, 0, 0});
    Step(1, 0.001f);
    EXPECT_EQ(Names(Physics::OverlapSphere(Vector3::zero, 1.0f)), Strings{});
    EXPECT_EQ(Names(Physics::OverlapSphere({10, 0, 0}, 1.0f)), Strings{"A"});
    // Its size, its parent's scale and its layer, with its own transform untouched.
    sphere.radius = 3.0f;
    Step(1, 0.001f);
    // Radius 3 at x = 10 puts the surface at 13, and the probe reaches down to 12.5. With the
    // former radius of 0.5 the surface would end at 10.5 and the probe would find nothing.
    EXPECT_EQ(Names(Physics::OverlapSphere({13.5f, 0, 0}, 1.0f)), Strings{"A"});
    GameObject& parent = Place("Parent", Vector3::zero);
    a.transform().SetParent(&parent.transform());
    parent.transform().SetLocalScale({2, 2, 2});
    Step(1, 0.001f);
    // The parent's scale doubles both the offset, from 10 to 20, and the radius, from 3 to 6. The
    // surface is then at 26 and the probe reaches down to 25.5.
    EXPECT_EQ(Names(Physics::OverlapSphere({26.5f, 0, 0}, 1.0f)), Strings{"A"});
    a.SetLayer(engine::LayerMask::NameToLayer("Enemy"));
    Step(1, 0.001f);
    EXPECT_EQ(
        Names(Physics::OverlapSphere({20, 0, 0}, 1.0f, engine::LayerMask::GetMask({"Enemy"}))),
        Strings{"A"});
}

struct OverlapCase {
    const char* name;
    Vector3 centre;
    float radius;
    bool hits;
};

// googletest finds this overload through the argument's namespace and prints the case name in
// failure messages instead of the raw bytes of the struct.
void PrintTo(const OverlapCase& c, std::ostream* out) {
    *out << c.name;
}

class OverlapShapeTest : public QueriesTest, public testing::WithParamInterface<OverlapCase> {};

TEST_P(OverlapShapeTest, OverlapSphereTestsTheTrueShape) {
    PlaceShapes();
    const OverlapCase& c = GetParam();
    EXPECT_EQ(Physics::OverlapSphere(c.centre, c.radius).size(), c.hits ? 1u : 0u);
    // The yes-or-no query must agree with the list query for the same probe.
    EXPECT_EQ(Physics::CheckSphere(c.centre, c.radius), c.hits);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, OverlapShapeTest,
    testing::Values(OverlapCase{"sphere touched", {-8.1f, 0, 0}, 1.0f, true},
                    OverlapCase{"sphere missed", {-7.9f, 0, 0}, 1.0f, false},
                    OverlapCase{"capsule side", {0.9f, 0.5f, 0}, 0.5f, true},
                    OverlapCase{"capsule above its cap", {0, 1.9f, 0}, 0.5f, true},
                    OverlapCase{"capsule beyond its cap", {0, 2.1f, 0.6f}, 0.3f, false},
                    // Inside the turned box's bounds but outside the box itself.
                    OverlapCase{"turned box corner", {10.9f, 0, 0.9f}, 0.1f, false},
                    OverlapCase{"turned box point", {11.3f, 0, 0}, 0.1f, true},
                    OverlapCase{"inside the box", {10, 0, 0}, 0.01f, true}));

TEST_F(QueriesTest, OverlapBoxAndCheckCapsuleUseTheirTurnedShapes) {
    AddSphere(Place("Ball", {2, 0, 0}), 0.5f);
    // A long thin box along x, turned to lie along z, misses the ball; unturned it finds it.
    EXPECT_EQ(Names(Physics::OverlapBox(Vector3::zero, {3, 0.1f, 0.1f})), Strings{"Ball"});
    EXPECT_EQ(
        Names(Physics::OverlapBox(Vector3::zero, {3, 0.1f, 0.1f}, Quaternion::Euler(0, 90, 0))),
        Strings{});
    EXPECT_TRUE(Physics::CheckCapsule({0, 0, 0}, {3, 0, 0}, 0.1f));
    // Along y the capsule stays 2 from the ball's centre, more than the radii's sum of 0.6; along
    // x it runs through the ball.
    EXPECT_FALSE(Physics::CheckCapsule({0, 0, 0}, {0, 3, 0}, 0.1f));
    EXPECT_FALSE(
        Physics::CheckCapsule({0, 0, 0}, {3, 0, 0}, 0.1f, engine::LayerMask::GetMask({"Enemy"})));
}

struct RayCase {
    const char* name;
    Vector3 origin;
    Vector3 direction;
    float maxDistance;
    // Negative: no hit.
    float distance;
    // Compared only when a hit is expected, so the miss cases leave it empty.
    Vector3 normal;
};

void PrintTo(const RayCase& c, std::ostream* out) {
    *out << c.name;
}

class RaycastCaseTest : public QueriesTest, public testing::WithParamInterface<RayCase> {};

TEST_P(RaycastCaseTest, RaycastFindsTheSurfaceOfEachShape) {
    PlaceShapes();
    const RayCase& c = GetParam();
    RaycastHit hit;
    const bool found = Physics::Raycast(c.origin, c.direction, hit, c.maxDistance);
    // A fatal check: past the early return below, a hit was both expected and found, so its fields
    // can be compared.
    ASSERT_EQ(found, c.distance >= 0.0f);
    if (!found) return;
    EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
    EXPECT_EQ(hit.normal, c.normal);
    // Distance is measured in world units whatever the length of the direction. The capsule side
    // case passes {0, 0, 2} and still expects 4.5, not 2.25.
    EXPECT_EQ(hit.point, c.origin + c.direction.normalized() * c.distance);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, RaycastCaseTest,
    testing::Values(RayCase{"sphere", {-10, 0, -5}, {0, 0, 1}, 100, 4.0f, {0, 0, -1}},
                    RayCase{"capsule side", {0, 0.5f, -5}, {0, 0, 2}, 100, 4.5f, {0, 0, -1}},
                    RayCase{"capsule cap", {0, 10, 0}, {0, -1, 0}, 100, 8.5f, {0, 1, 0}},
                    RayCase{"turned box face",
                            {5, 0, 0.5f},
                            {1, 0, 0},
                            100,
                            4.0857864f,
                            {-0.70710678f, 0, 0.70710678f}},
                    RayCase{"turned box top", {10, 10, 0}, {0, -1, 0}, 100, 9.0f, {0, 1, 0}},
                    RayCase{"too short", {-10, 0, -5}, {0, 0, 1}, 3.9f, -1, {}},
                    RayCase{"from inside", {-10, 0, 0}, {0, 0, 1}, 100, -1, {}},
                    RayCase{"pointing away", {-10, 0, -5}, {0, 0, -1}, 100, -1, {}},
                    RayCase{"zero direction", {-10, 0, -5}, {0, 0, 0}, 100, -1, {}}));

TEST_F(QueriesTest, RaycastAllReturnsEveryHitNearestFirst) {
    // Created far to near.
    AddBox(Place("Far", {0, 0, 9}), {1, 1, 1});
    AddSphere(Place("Middle", {0, 0, 5}, 10), 0.5f, true);
    AddCapsule(Place("Near", {0, 0, 2}), 0.5f, 2.0f);
    AddSphere(Place("Aside", {3, 0, 5}), 0.5f);
    // Each surface lies 0.5 before its centre, giving 1.5, 4.5 and 8.5; Aside is 3 off the ray
    // with a radius of 0.5 and must not appear.
    const std::vector<RaycastHit> hits = Physics::RaycastAll(Vector3::zero, {0, 0, 1}, 20);
    const Strings names{"Near", "Middle", "Far"};
    const float distances[] = {1.5f, 4.5f, 8.5f};
    ASSERT_EQ(hits.size(), names.size());
    for (size_t i = 0; i < hits.size(); ++i) {
        EXPECT_EQ(hits[i].collider->gameObject().name(), names[i]);
        EXPECT_NEAR(hits[i].distance, distances[i], 1e-4f);
    }
    EXPECT_EQ(
        Physics::RaycastAll(Vector3::zero, {0, 0, 1}, 20, engine::LayerMask::GetMask({"Enemy"}))
            .size(),
        1u);
    RaycastHit nearest;
    ASSERT_TRUE(Physics::Raycast(Vector3::zero, {0, 0, 1}, nearest));
    EXPECT_EQ(nearest.collider->gameObject().name(), "Near");
}

TEST_F(QueriesTest, RaycastHitsGiveTheHitObjectsTag) {
    GameObject& player = Place("Player", {0, 0, 4});
    player.SetTag("Player");
    AddSphere(player, 0.5f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3::zero, {0, 0, 1}, hit));
    EXPECT_EQ(hit.tag(), "Player");
    EXPECT_FALSE(Physics::Raycast(Vector3::zero, {0, 0, -1}, hit));
    // A hit that no ray has filled in must still answer with a tag.
    EXPECT_EQ(RaycastHit{}.tag(), "Untagged");
}

}  // namespace
