/*
 * Walking and looking are driven separately: Update polls the axes each frame, while Rotate acts
 * when it is called with an input vector. The sliders write the sensitivities through the
 * callbacks bound in OnEnable, and Rotate reads them on its next call.
 */
#include "devscripts/CharacterDriver.h"

#include "engine/assets/FieldSet.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "engine/ui/Slider.h"

using engine::Vector3;

QV_REGISTER_TYPE(CharacterDriver, engine::Component);
QV_TEMPLATE_FIELDS(CharacterDriver);

void CharacterDriver::DescribeFields(engine::FieldSet<CharacterDriver>& f) {
    f("speed", &CharacterDriver::speed)("rotateSensitivity", &CharacterDriver::rotateSensitivity)(
        "rotateSensitivitySlider", &CharacterDriver::rotateSensitivitySlider)(
        "m_Camera", &CharacterDriver::m_Camera)("viewSensitivity",
                                                &CharacterDriver::viewSensitivity)(
        "upLimite", &CharacterDriver::upLimite)("dnLimite", &CharacterDriver::dnLimite)(
        "viewSensitivitySlider", &CharacterDriver::viewSensitivitySlider);
}

void CharacterDriver::OnEnable() {
    controller = GetComponent<engine::CharacterController>();
    if (rotateSensitivitySlider) {
        // The slider first takes the field's value, so it shows the sensitivity in force; from
        // then on changes flow the other way, from slider to field.
        rotateSensitivitySlider->SetValue(rotateSensitivity);
        rotateSensitivitySlider->onValueChanged.AddListener(
            engine::Callback<float>(this, &CharacterDriver::SetRotateSensitivity));
    }
    if (viewSensitivitySlider) {
        viewSensitivitySlider->SetValue(viewSensitivity);
        viewSensitivitySlider->onValueChanged.AddListener(
            engine::Callback<float>(this, &CharacterDriver::SetViewSensitivity));
    }
}

void CharacterDriver::Update() {
    const float horizontal = engine::Input::GetAxis("Horizontal");
    const float vertical = engine::Input::GetAxis("Vertical");
    if (horizontal == 0.0f && vertical == 0.0f) return;
    // TransformDirection makes "forward" mean the way the character faces. SimpleMove takes a
    // velocity, so no frame time is multiplied in.
    controller->SimpleMove(transform().TransformDirection(Vector3(horizontal, 0.0f, vertical)) *
                           speed);
}

void CharacterDriver::Rotate(engine::Vector2 v) {
    const float dt = engine::Time::deltaTime();
    // An input of 0.5 at sensitivity 100 over a 0.02 s frame turns the character by 1 degree.
    if (v.x != 0.0f) transform().Rotate(Vector3(0.0f, v.x * rotateSensitivity * dt, 0.0f));
    if (v.y == 0.0f) return;
    engine::Transform& view = m_Camera->transform();
    // A camera tilted up by 10 degrees can read as 350; DeltaAngle turns that into -10, which
    // compares correctly with the negative upper limit.
    const float pitch = engine::Mathf::DeltaAngle(0.0f, view.eulerAngles().x);
    // Only the direction leading further out is blocked: at 61 degrees a negative v.y is ignored,
    // while a positive one still brings the camera back.
    if ((pitch <= kUpLimit && v.y > 0.0f) || (pitch >= kDownLimit && v.y < 0.0f)) return;
    view.Rotate(Vector3(-v.y * viewSensitivity * dt, 0.0f, 0.0f));
}
