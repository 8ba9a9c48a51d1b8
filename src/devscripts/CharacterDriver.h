// CharacterDriver: drives a character controller from the keyboard in a test scene. The axes
// "Horizontal" and "Vertical" walk the character in its own frame at `speed`, falling under
// gravity; Rotate turns the character and pitches the camera within fixed limits. Two sliders
// set the turning and viewing sensitivities.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {
class Camera;
class CharacterController;
class Slider;
template <class C>
class FieldSet;
}  // namespace engine

class CharacterDriver : public engine::Component {
    QV_TYPE(CharacterDriver)

public:
    // The camera's pitch, in degrees, beyond which Rotate pitches it no further up or down.
    static constexpr float kUpLimit = -45.0f;
    static constexpr float kDownLimit = 60.0f;

    // Registers the template fields (all but the controller).
    static void DescribeFields(engine::FieldSet<CharacterDriver>& f);

    // This object's controller, taken when enabled.
    engine::Ref<engine::CharacterController> controller;
    // World units per second at full deflection.
    float speed = 5;
    // Degrees per second of turn at full input.
    float rotateSensitivity = 100;
    engine::Ref<engine::Slider> rotateSensitivitySlider;
    engine::Ref<engine::Camera> m_Camera;
    // Degrees per second of camera pitch at full input.
    float viewSensitivity = 100;
    // Not read: the limits are kUpLimit and kDownLimit.
    float upLimite = -45;
    float dnLimite = 60;
    engine::Ref<engine::Slider> viewSensitivitySlider;

    // Takes the controller and binds the sliders to the sensitivities.
    void OnEnable() override;
    // Walks by the axes.
    void Update() override;
    // Turns the character by v.x and pitches the camera by v.y, for this frame.
    void Rotate(engine::Vector2 v);

private:
    void SetRotateSensitivity(float value) { rotateSensitivity = value; }
    void SetViewSensitivity(float value) { viewSensitivity = value; }
};
