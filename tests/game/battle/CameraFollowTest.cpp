// The battle camera: the pose by difficulty, the eased follow in fixed steps and the freeze.
#include "battle/control/CameraFollow.h"

#include <gtest/gtest.h>

#include "battle/control/GoRotation.h"
#include "engine/core/GameObject.h"
#include "game/battle/BattleFixture.h"

namespace {

using battle_test::BattleFixture;
using engine::Vector3;

class CameraFollowTest : public BattleFixture {
protected:
    CameraFollowTest() {
        StartBattle(2, 2);
        engine::GameObject& camera = engine::GameObject::Create("Main Camera");
        follow_ = &camera.AddComponent<CameraFollow>();
        Pose(camera, "NormalModeTransform", {0, 10, -8});
        Pose(camera, "DoubleModeTransform", {3, 14, -4});
        // The point stands off the origin in x and z, so an offset cannot pass for a world
        // position.
        point().SetPosition({1, 0, 5});
    }
    static void Pose(engine::GameObject& camera, const char* name, const Vector3& position) {
        engine::GameObject& pose = engine::GameObject::Create(name);
        // The poses are children of the camera and move with it, so their local positions are what
        // stays fixed.
        pose.transform().SetParent(&camera.transform(), false);
        pose.transform().SetLocalPosition(position);
    }
    engine::Transform& point() { return *objects().ControlPoint(); }
    Vector3 camera() const { return follow_->transform().position(); }

    CameraFollow* follow_ = nullptr;
};

TEST_F(CameraFollowTest, TheSpecialMapsTakeTheDoublePose) {
    const struct {
        int32_t diff;
        // 7 and 10 pin both edges of the range that takes the double pose.
        Vector3 pose;
    } cases[] = {{7, {0, 10, -8}}, {8, {3, 14, -4}}, {9, {3, 14, -4}}, {10, {0, 10, -8}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.diff);
        data().CurrentDiff = c.diff;
        // From the second case on the camera has already been moved by the case before, so this
        // also checks that repeated set-ups do not add up.
        follow_->InitCameraFollow();
        EXPECT_TRUE(follow_->findPalyerok);
        EXPECT_EQ(follow_->recordSelf, c.pose);
        // For the pose {0, 10, -8} the offset is {0, 10, -13}; adding the point {1, 0, 5} puts the
        // camera at {1, 10, -8}.
        EXPECT_EQ(follow_->CameraOffset, Vector3(0, c.pose.y, c.pose.z - 5));
        EXPECT_EQ(camera(), Vector3(1, c.pose.y, c.pose.z)) << "centred on the point's x";
        EXPECT_FLOAT_EQ(follow_->moveSpeed, 10);
        EXPECT_FLOAT_EQ(follow_->maxOffset, 2);
    }
}

TEST_F(CameraFollowTest, EachFixedStepCoversAFifthOfTheWay) {
    follow_->InitCameraFollow();
    point().SetPosition({1, 0, 15});
    const Vector3 target = point().position() + follow_->CameraOffset;
    float remaining = (target - camera()).magnitude();
    for (int step = 0; step < 3; ++step) {
        Step(1, 0.02f);
        const float now = (target - camera()).magnitude();
        // A moveSpeed of 10 over a 0.02 s step covers 0.2 of the gap. The point moved 10 along z,
        // so the distance runs 10, 8, 6.4, 5.12.
        EXPECT_NEAR(now, remaining * 0.8f, 1e-3f);
        remaining = now;
    }
}

TEST_F(CameraFollowTest, AFrozenCameraStaysWhereItIs) {
    follow_->InitCameraFollow();
    follow_->FreezeCameraFollow();
    const Vector3 frozen = camera();
    point().SetPosition({1, 0, 40});
    // Thirty frames give a follow that still ran time to show.
    Step(30);
    EXPECT_EQ(camera(), frozen);
}

TEST_F(CameraFollowTest, WithoutAFollowPointTheCameraStays) {
    // The follow point is looked up by its MainPoint tag, so retagging hides it while the object
    // stays in the scene.
    point().gameObject().SetTag("Untagged");
    follow_->InitCameraFollow();
    EXPECT_FALSE(follow_->findPalyerok);
    EXPECT_EQ(CountLog(engine::LogLevel::Error, "No object tagged MainPoint"), 1);
}

TEST_F(CameraFollowTest, GoRotationTurnsNinetyDegreesASecond) {
    auto& spinner = engine::GameObject::Create("Spinner").AddComponent<GoRotation>();
    StepSeconds(0.5f);
    EXPECT_NEAR(spinner.transform().eulerAngles().y, 45, 1.0f);
}

}  // namespace
