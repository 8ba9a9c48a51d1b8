/*
 * Moves a character controller through small scenes and checks its final position, the collision
 * flags it returns and whether it counts as grounded. One parameterized test varies the wall in
 * front of the character, and the others cover ceiling, ground, falling and walking. The
 * controller moves at the call itself, so direct moves need no physics step; only the simple moves
 * run frames, because they depend on frame time.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsTest.h"
#include "engine/physics/PhysicsWorld.h"

using engine::CharacterController;
using engine::GameObject;
using engine::Vector3;

namespace {

// These numbers must agree with the layer names and the collision matrix: by default the two
// layers have to touch, or the solid wall and the ground would stop nothing.
constexpr int kSoldierLayer = 9;
constexpr int kObstacleLayer = 8;

class CharacterControllerTest : public physics_test::PhysicsTest {
protected:
    // A character 2 high and 0.5 round standing with its feet at `feet`.
    CharacterController& PlaceCharacter(const Vector3& feet) {
        GameObject& character = Place("Character", feet, kSoldierLayer);
        auto& controller = character.AddComponent<CharacterController>();
        // Raises the capsule by half its height so that the object's own position is at its feet.
        // Height and radius are left at the component's defaults, and the expected positions below
        // depend on them.
        controller.center = {0, 1, 0};
        return controller;
    }
    // Ground with its top at y = 0.
    void PlaceGround() { AddBox(Place("Ground", {0, -0.5f, 0}, kObstacleLayer), {40, 1, 40}); }
};

// What the wall is to the character: a plain obstacle, a trigger, an obstacle on a layer set not
// to touch the character's, or a child of the character that moves along with it.
enum class Wall { Solid, Trigger, LayerApart, Carried };

struct ControllerBlockCase {
    const char* name;
    Wall wall;
    Vector3 motion;
    // Where the object's position should be after the move, which is the feet and not the
    // capsule's centre.
    Vector3 expectedFeet;
    CharacterController::CollisionFlags expectedFlags;
};

void PrintTo(const ControllerBlockCase& c, std::ostream* out) {
    *out << c.name;
}

class ControllerBlockTest : public CharacterControllerTest,
                            public testing::WithParamInterface<ControllerBlockCase> {};

// A thin wall whose near face stands at z = 2.9, with the character starting at the origin: one
// move of several units must not pass through it.
TEST_P(ControllerBlockTest, MovesStopAtSolidCollidersOnlyAndSlideAlongThem) {
    const ControllerBlockCase& c = GetParam();
    CharacterController& controller = PlaceCharacter(Vector3::zero);
    GameObject& wall = Place("Wall", {0, 1, 3}, kObstacleLayer);
    AddBox(wall, {8, 2, 0.2f}, c.wall == Wall::Trigger);
    if (c.wall == Wall::LayerApart) {
        engine::PhysicsWorld::Current().collisionMatrix().Set(kSoldierLayer, kObstacleLayer, false);
    }
    // Parented only after both are placed. The character is at the origin, and its own child must
    // not hold it back.
    if (c.wall == Wall::Carried) wall.transform().SetParent(&controller.transform());
    EXPECT_EQ(controller.Move(c.motion), c.expectedFlags);
    const Vector3 feet = controller.transform().position();
    EXPECT_NEAR(feet.x, c.expectedFeet.x, 1e-3f);
    EXPECT_NEAR(feet.y, c.expectedFeet.y, 1e-3f);
    EXPECT_NEAR(feet.z, c.expectedFeet.z, 1e-3f);
}

// The wall's near face at 2.9 less the radius of 0.5 gives z = 2.4 for a blocked move. The wall
// spans x from -4 to 4, so the sliding case is still in front of it at x = 2 and keeps its whole
// sideways motion. A motion that is not finite is dropped whole: no movement and no flags.
INSTANTIATE_TEST_SUITE_P(
    Walls, ControllerBlockTest,
    testing::Values(
        ControllerBlockCase{
            "solid wall", Wall::Solid, {0, 0, 6}, {0, 0, 2.4f}, CharacterController::kSides},
        ControllerBlockCase{
            "slides along", Wall::Solid, {2, 0, 6}, {2, 0, 2.4f}, CharacterController::kSides},
        ControllerBlockCase{
            "trigger", Wall::Trigger, {0, 0, 6}, {0, 0, 6}, CharacterController::kNone},
        ControllerBlockCase{
            "layer apart", Wall::LayerApart, {0, 0, 6}, {0, 0, 6}, CharacterController::kNone},
        ControllerBlockCase{
            "carried", Wall::Carried, {0, 0, 6}, {0, 0, 6}, CharacterController::kNone},
        ControllerBlockCase{"not finite",
                            Wall::Solid,
                            {0, 0, std::numeric_limits<float>::infinity()},
                            {0, 0, 0},
                            CharacterController::kNone}));

TEST_F(CharacterControllerTest, MovesReportCeilingsAndGround) {
    PlaceGround();
    AddBox(Place("Ceiling", {0, 3.5f, 0}, kObstacleLayer), {4, 1, 4});
    // The ceiling's underside is at y = 3 and the head at 0.5 + 2 = 2.5, so only 0.5 of the upward
    // move is free and the feet stop at 1.
    CharacterController& controller = PlaceCharacter({0, 0.5f, 0});
    EXPECT_EQ(controller.Move({0, 2, 0}), CharacterController::kAbove);
    EXPECT_NEAR(controller.transform().position().y, 1.0f, 1e-3f);
    EXPECT_FALSE(controller.isGrounded());
    // The feet are 1 above the ground, so a move of 3 down is cut short there. Being grounded
    // follows from this latest move, as the check before it was false.
    EXPECT_EQ(controller.Move({0, -3, 0}), CharacterController::kBelow);
    EXPECT_NEAR(controller.transform().position().y, 0.0f, 1e-3f);
    EXPECT_TRUE(controller.isGrounded());
}

TEST_F(CharacterControllerTest, SimpleMoveFallsFasterAndFasterThenWalksOnTheGround) {
    PlaceGround();
    CharacterController& controller = PlaceCharacter({0, 3, 0});
    // Each frame's simple move, after the frame (its frame time is the frame's).
    const auto frames = [&](int n, const Vector3& speed) {
        for (int i = 0; i < n; ++i) {
            Step();
            controller.SimpleMove(speed);
        }
        return controller.transform().position();
    };
    const float start = controller.transform().position().y;
    const float afterTen = frames(10, Vector3::zero).y;
    const float afterTwenty = frames(10, Vector3::zero).y;
    // Compares the drop over the second ten frames with the drop over the first ten. At a constant
    // fall speed the two would be equal and this would fail.
    EXPECT_GT(afterTen - afterTwenty, start - afterTen) << "the fall speeds up";
    EXPECT_FALSE(controller.isGrounded());
    EXPECT_NEAR(frames(60, Vector3::zero).y, 0.0f, 0.01f) << "landed";
    EXPECT_TRUE(controller.isGrounded());
    // A second of walking at 2 per second; the speed's y is ignored.
    const Vector3 walked = frames(60, {2, 5, 0});
    // The fall was straight down from x = 0, so x is the distance walked. Had the upward 5
    // counted, the character would have left the ground and failed the two checks below.
    EXPECT_NEAR(walked.x, 2.0f, 1e-3f);
    EXPECT_NEAR(walked.y, 0.0f, 0.01f);
    EXPECT_TRUE(controller.isGrounded());
}

}  // namespace
