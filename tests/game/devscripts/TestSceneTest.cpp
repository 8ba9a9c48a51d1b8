/*
 * Loads the whole test scene and checks that its behaviours work together, not one by one.
 * Simulated input enters at the user interface: a joystick drag moves the player, which the camera
 * then follows, and a pointer held on the fire button attaches the cube to the player. The objects
 * are looked up by their paths in the scene, so renaming or moving one there breaks these tests.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/control/Joystick.h"
#include "devscripts/CameraController.h"
#include "devscripts/CharacterDriver.h"
#include "devscripts/TestTPS.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Scene.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIAutomation.h"
#include "support/EngineTest.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// The test scene as `quorvadel --scene TestScene` loads it.
class TestSceneTest : public testing_support::EngineTest {
protected:
    TestSceneTest() {
        // A fatal gtest assertion cannot be used in a constructor, so a failed load is recorded
        // here and the constructor goes on.
        EXPECT_TRUE(engine::LoadScene("Scenes/TestScene"));
        Step();
        player = Find("PlayerRoot/Player00");
    }

    GameObject* player = nullptr;
};

TEST_F(TestSceneTest, EveryBehaviourFindsWhatItNeeds) {
    // Counts what was logged while loading and in the first frame, where a behaviour that misses a
    // reference would complain.
    EXPECT_EQ(CountLog(engine::LogLevel::Error), 0);
    EXPECT_EQ(CountLog(engine::LogLevel::Warning), 0);
    ASSERT_TRUE(player);
    EXPECT_TRUE(player->CompareTag("Player"));
    const auto* walker = player->GetComponent<TestTPS>();
    ASSERT_TRUE(walker);
    EXPECT_TRUE(walker->joystick && walker->target && walker->ShootEffect && walker->controller);
    ASSERT_EQ(walker->soldierAnimators.size(), 1u);
    const engine::Animator& animator = *walker->soldierAnimators[0];
    EXPECT_EQ(animator.layerCount(), 2);
    for (const char* name : {"MoveHorizontal", "MoveVertical", "Shoot", "Die", "Reset"}) {
        bool found = false;
        // The flag gathers matches over all parameters, so their order does not matter, but the
        // names must match exactly.
        for (const auto& parameter : animator.parameters()) found |= parameter.name == name;
        EXPECT_TRUE(found) << name;
    }
    const auto* camera = Find("Main Camera")->GetComponent<CameraController>();
    ASSERT_TRUE(camera);
    EXPECT_TRUE(camera->enabled());
    EXPECT_EQ(camera->m_Player.get(), &player->transform());
    const auto* driver = player->GetComponent<CharacterDriver>();
    ASSERT_TRUE(driver && driver->m_Camera && driver->controller);
    EXPECT_FLOAT_EQ(driver->rotateSensitivitySlider->value(), 100);
    EXPECT_FLOAT_EQ(driver->viewSensitivitySlider->value(), 100);
}

TEST_F(TestSceneTest, TheJoystickWalksThePlayerAndTheCameraFollows) {
    // A copy of the position, so it still holds the starting point after the camera has moved.
    const Vector3 cameraStart = Find("Main Camera")->transform().position();
    // A drag to the right on the lower half of the screen.
    ASSERT_TRUE(engine::UIAutomation::Drag(*Find("Canvas/Joystick"), {80, 0}, 10));
    Step(60);
    const Vector3 at = player->transform().position();
    EXPECT_GT(at.x, 1.5f);
    EXPECT_NEAR(at.y, 0, 1e-3f);
    EXPECT_NEAR(at.z, 0, 1e-3f);
    // The walker also turns the player towards the drag, so a pull to the right leaves it facing
    // +x.
    EXPECT_EQ(player->transform().forward(), Vector3::right);
    // The bound is lower than the player's 1.5, which leaves room for a camera that trails behind.
    EXPECT_GT(Find("Main Camera")->transform().position().x, cameraStart.x + 1);
}

TEST_F(TestSceneTest, HoldingGrabCarriesTheCubeAndLettingGoDropsIt) {
    GameObject& cube = *Find("Cube");
    const auto centre = engine::UIAutomation::ScreenCenter(*Find("Canvas/FireButton"));
    ASSERT_TRUE(centre);
    engine::Input::QueuePointer({engine::PointerEvent::Type::Down, *centre});
    // Queued pointer events are handled in the next frame. Without this Step the checks would run
    // before the button has seen the press.
    Step();
    EXPECT_EQ(cube.transform().parent(), &player->transform());
    EXPECT_EQ(cube.transform().localScale(), Vector3::one * 1.2f);
    engine::Input::QueuePointer({engine::PointerEvent::Type::Up, *centre});
    Step();
    EXPECT_EQ(cube.transform().parent(), nullptr);
    EXPECT_EQ(cube.transform().localScale(), Vector3::one);
}

}  // namespace
