/*
 * Drives a character on a flat ground through Rotate calls, a held key and two sliders, and reads
 * back the yaw, the camera pitch and the position. The sliders and the driver's sensitivities are
 * tied together: the driver's values show on the sliders at the start, and later slider changes go
 * back to the driver. Turning scales with the frame time, so the fixture runs one frame before any
 * test computes an expected angle.
 */
#include <gtest/gtest.h>

#include "devscripts/CharacterDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "engine/ui/Slider.h"
#include "support/EngineTest.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

// A driven character standing on the ground with its camera, and the two sliders.
class CharacterDriverTest : public testing_support::EngineTest {
protected:
    CharacterDriverTest() {
        GameObject& ground = GameObject::Create("Ground");
        // The box is 1 high and centred at -0.5, so its top lies at y = 0, where the walking test
        // expects the character to stay.
        ground.transform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<engine::BoxCollider>().size = {40, 1, 40};
        camera = &GameObject::Create("Camera").AddComponent<engine::Camera>();
        turnSlider = &MakeSlider("TurnSlider");
        viewSlider = &MakeSlider("ViewSlider");
        GameObject& character = GameObject::Create("Character");
        // "Soldier": the ground's layer, "Default", does not touch itself.
        character.SetLayer(9);
        // Kept inactive while the references are filled in, so that the driver first runs with its
        // camera and both sliders assigned.
        character.SetActive(false);
        character.AddComponent<engine::CharacterController>().center = {0, 1, 0};
        driver = &character.AddComponent<CharacterDriver>();
        driver->m_Camera = camera;
        driver->rotateSensitivitySlider = turnSlider;
        driver->viewSensitivitySlider = viewSlider;
        // Differs from the view sensitivity of 100, so a mix-up of the two sliders would show.
        driver->rotateSensitivity = 80;
        // Unread: the limits stay -45 and 60.
        driver->upLimite = 0;
        driver->dnLimite = 0;
        character.SetActive(true);
        // A frame, so that the frame time is 1/60 s.
        Step();
    }

    static engine::Slider& MakeSlider(const std::string& name) {
        auto& slider = GameObject::Create(name, true).AddComponent<engine::Slider>();
        // A slider clamps its value to its range, so the maximum must be raised before 80, 100 or
        // 150 can be held.
        slider.SetMaxValue(200);
        return slider;
    }

    float CameraPitch() const {
        // Euler angles may be read as 0 to 360. DeltaAngle turns 315 into -45, so that pitches on
        // both sides of level compare directly.
        return engine::Mathf::DeltaAngle(0, camera->transform().eulerAngles().x);
    }

    engine::Camera* camera = nullptr;
    engine::Slider* turnSlider = nullptr;
    engine::Slider* viewSlider = nullptr;
    CharacterDriver* driver = nullptr;
};

TEST_F(CharacterDriverTest, CameraPitchStopsAtMinus45UpAnd60Down) {
    struct Case {
        float pitch;
        float input;
        bool turns;
    };
    // Positive input looks up and lowers the pitch. The limit is tested before the turn and the
    // result is not clamped: from -44 a full input still goes to about -45.67. A pitch already
    // past a limit may only turn back, and 300 counts as -60.
    const Case cases[] = {
        {0, 1, true},    {-44, 1, true},  {-45, 1, false}, {-50, 1, false},
        {300, 1, false}, {-45, -1, true}, {59, -1, true},  {60, -1, false},
        {70, -1, false}, {60, 1, true},   {-60, -1, true}, {75, 0.5f, true},
    };
    // At a sensitivity of 100 and a frame of 1/60 s, a full input turns the camera by about 1.67
    // degrees.
    const float step = driver->viewSensitivity * engine::Time::deltaTime();
    for (const Case& c : cases) {
        camera->transform().SetEulerAngles({c.pitch, 0, 0});
        const float before = CameraPitch();
        driver->Rotate({0, c.input});
        const float expected = c.turns ? before - c.input * step : before;
        EXPECT_NEAR(CameraPitch(), expected, 1e-3f) << "pitch " << c.pitch << ", input " << c.input;
    }
}

TEST_F(CharacterDriverTest, RotateTurnsTheCharacterAboutItsOwnVertical) {
    driver->Rotate({0.5f, 0});
    // Half input at 80 degrees per second for 1/60 s gives about 0.67 degrees.
    EXPECT_NEAR(driver->transform().eulerAngles().y, 0.5f * 80 * engine::Time::deltaTime(), 1e-3f);
    EXPECT_NEAR(CameraPitch(), 0, 1e-5f);
}

TEST_F(CharacterDriverTest, SlidersShowAndSetTheSensitivities) {
    EXPECT_FLOAT_EQ(turnSlider->value(), 80);
    EXPECT_FLOAT_EQ(viewSlider->value(), 100);
    turnSlider->SetValue(150);
    viewSlider->SetValue(20);
    EXPECT_FLOAT_EQ(driver->rotateSensitivity, 150);
    EXPECT_FLOAT_EQ(driver->viewSensitivity, 20);
}

TEST_F(CharacterDriverTest, AxesWalkInTheCharactersOwnFrame) {
    driver->transform().SetEulerAngles({0, 90, 0});
    engine::Input::QueueKey(engine::KeyCode::W, true);
    Step(60);
    // The key was held for 60 frames. The release is only queued here and takes effect in the Step
    // that follows.
    engine::Input::QueueKey(engine::KeyCode::W, false);
    Step();
    const Vector3 at = driver->transform().position();
    // Turned right, "forward" walks along +x; the axis eases in over a third of a second.
    EXPECT_GT(at.x, 3.5f);
    EXPECT_LT(at.x, 5.0f);
    EXPECT_NEAR(at.z, 0, 1e-3f);
    EXPECT_NEAR(at.y, 0, 0.01f);
    // With both axes at rest nothing moves.
    Step(60);
    // Taken only after 60 more frames, because the axis needs time to fall back to zero; from then
    // on the position must match exactly.
    const Vector3 rest = driver->transform().position();
    Step(10);
    EXPECT_EQ(driver->transform().position(), rest);
}

}  // namespace
