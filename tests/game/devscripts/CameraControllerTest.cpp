/*
 * Puts a follow camera and a tagged capsule into a small physics world and checks where the camera
 * settles. With a clear view it holds its starting offset; when a wall hides the player it moves
 * to another of its candidate points. The player has to be placed before the camera runs its first
 * frames, since without one the controller disables itself. Positions are read after many
 * fixed-size frames, when the movement has come to rest.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "devscripts/CameraController.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "support/EngineTest.h"

using engine::GameObject;
using engine::Vector3;

namespace {

constexpr Vector3 kCameraStart{0, 4.5f, -7};

class CameraControllerTest : public testing_support::EngineTest {
protected:
    // The player "PlayerRoot/Player00" at the origin with its tagged collider.
    void PlacePlayer() {
        GameObject& root = GameObject::Create("PlayerRoot");
        GameObject& player = GameObject::Create("Player00");
        player.transform().SetParent(&root.transform());
        player.SetTag("Player");
        player.AddComponent<engine::CapsuleCollider>().center = {0, 1, 0};
    }
    CameraController& PlaceCamera() {
        GameObject& camera = GameObject::Create("Main Camera");
        camera.transform().SetPosition(kCameraStart);
        // Starts with a yaw of 10 and a roll of 5, so that the test of a clear view can tell that
        // both are taken out.
        camera.transform().SetEulerAngles({25, 10, 5});
        return camera.AddComponent<CameraController>();
    }
    // Runs `steps` frames of one fixed step each.
    void StepFixed(int steps) { Step(steps, 0.02f); }
};

TEST_F(CameraControllerTest, WithoutItsPlayerItLogsAndDisablesItself) {
    CameraController& camera = PlaceCamera();
    StepFixed(10);
    EXPECT_FALSE(camera.enabled());
    // One message after ten frames: once disabled, the controller does not search and log again.
    EXPECT_EQ(CountLog(engine::LogLevel::Error, "PlayerRoot/Player00"), 1);
    EXPECT_EQ(camera.transform().position(), kCameraStart);
}

TEST_F(CameraControllerTest, KeepsItsOffsetAndOnlyItsPitchWhileTheViewIsClear) {
    PlacePlayer();
    CameraController& camera = PlaceCamera();
    StepFixed(100);
    EXPECT_TRUE(camera.enabled());
    // The offset runs from camera to player. With the player at the origin it is (0, -4.5, 7),
    // about 8.32 long.
    EXPECT_EQ(camera.offset, -kCameraStart);
    EXPECT_FLOAT_EQ(camera.distance, kCameraStart.magnitude());
    EXPECT_EQ(camera.transform().position(), kCameraStart);
    const Vector3 euler = camera.transform().eulerAngles();
    // DeltaAngle folds a reading such as 359.999 to -0.001, which a plain comparison with 0 would
    // reject.
    EXPECT_NEAR(engine::Mathf::DeltaAngle(0, euler.y), 0, 1e-3f);
    EXPECT_NEAR(engine::Mathf::DeltaAngle(0, euler.z), 0, 1e-3f);
    // Turned to look down at the player.
    EXPECT_NEAR(euler.x, std::atan2(4.5f, 7.0f) * engine::Mathf::Rad2Deg, 0.5f);
}

TEST_F(CameraControllerTest, RisesOverAWallToAPointThatSeesThePlayer) {
    PlacePlayer();
    CameraController& camera = PlaceCamera();
    Step();
    // A wall right behind the player hides it from the starting point.
    GameObject& wall = GameObject::Create("Wall");
    // The wall reaches from y 0 to y 3. The line from the camera to the origin passes z = -2 at a
    // height of about 1.29, so it is blocked.
    wall.transform().SetPosition({0, 1.5f, -2});
    wall.AddComponent<engine::BoxCollider>().size = {6, 3, 0.4f};
    StepFixed(200);
    const Vector3 at = camera.transform().position();
    EXPECT_GT(at.y, kCameraStart.y + 1);
    engine::RaycastHit hit;
    ASSERT_TRUE(engine::Physics::Raycast(at, Vector3(0, 1, 0) - at, hit));
    EXPECT_EQ(hit.tag(), "Player");
    // It settles on one of its candidate points, the first that sees the player.
    int seen = -1;
    for (size_t i = 0; i < camera.currentPoints.size() && seen < 0; ++i) {
        const Vector3 p = camera.currentPoints[i];
        if (engine::Physics::Raycast(p, -p, hit) && hit.tag() == "Player")
            seen = static_cast<int>(i);
    }
    // -1 would mean that no candidate sees the player, and 0 that the first one still does and the
    // camera had no reason to climb.
    ASSERT_GT(seen, 0);
    EXPECT_LT(Vector3::Distance(at, camera.currentPoints[static_cast<size_t>(seen)]), 0.05f);
}

}  // namespace
