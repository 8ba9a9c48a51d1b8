/*
 * After Start, the joystick's callback drives everything. Each value goes first to Walk, which
 * moves and turns the character and keeps the last direction in sv, then to Animate, which passes
 * the stick on to the models. Once the stick is released, both fade out from that same sv.
 */
#include "devscripts/TestTPS.h"

#include "battle/control/Joystick.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/assets/FieldSet.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/CharacterController.h"

using engine::Input;
using engine::KeyCode;
using engine::Vector2;
using engine::Vector3;

QV_REGISTER_TYPE(TestTPS, engine::Component);
QV_TEMPLATE_FIELDS(TestTPS);

void TestTPS::DescribeFields(engine::FieldSet<TestTPS>& f) {
    f("joystick", &TestTPS::joystick)("speed", &TestTPS::speed)("target", &TestTPS::target)(
        "ShootEffect", &TestTPS::ShootEffect);
}

void TestTPS::Start() {
    Shoot = false;
    SetEmission(false);
    controller = GetComponent<engine::CharacterController>();
    // The list is rebuilt from empty, so no animator is held twice.
    soldierAnimators.clear();
    for (engine::Animator* animator : gameObject().GetComponentsInChildren<engine::Animator>()) {
        soldierAnimators.emplace_back(animator);
    }
    if (joystick) {
        joystick->OnValueChanged.AddListener(
            engine::Callback<Vector2>(this, &TestTPS::JoystickValueChanged));
    }
}

void TestTPS::JoystickValueChanged(Vector2 v) {
    // Death stops the walking but not Animate, which must keep running because it reads the key
    // that revives.
    if (IsAlive) Walk(v);
    Animate(v);
}

void TestTPS::Walk(Vector2 v) {
    const float dt = engine::Time::deltaTime();
    if (v == Vector2::zero) {
        // At speed 5 and coastTime_ 0.5 the character coasts at 2.5. The time advances after this
        // use, so the first step after release still runs at full speed.
        const float coastSpeed = engine::Mathf::Lerp(speed, 0.0f, coastTime_);
        coastTime_ += dt * (1.0f + 2.0f * dt);
        controller->Move(Vector3(sv.x, 0.0f, sv.y) * coastSpeed * dt);
        return;
    }
    // Remembered for the coasting and the animator fade, which have no stick direction of their
    // own.
    sv = v;
    coastTime_ = 0.0f;
    controller->Move(Vector3(v.x, 0.0f, v.y) * speed * dt);
    if (Input::GetKeyDown(KeyCode::Q)) {
        Shoot = true;
        SetEmission(true);
    }
    if (Input::GetKeyDown(KeyCode::Space)) {
        Shoot = false;
        SetEmission(false);
    }
    if (Shoot) {
        const Vector3 aim = target->position();
        transform().LookAt(Vector3(aim.x, 0.0f, aim.z));
    } else {
        // The stick's y becomes world z. The early return above ensures that the direction is not
        // zero, which LookRotation needs.
        transform().SetRotation(engine::Quaternion::LookRotation(Vector3(v.x, 0.0f, v.y)));
    }
}

void TestTPS::Animate(Vector2 v) {
    const bool released = v == Vector2::zero;
    // Holding the stick rewinds the fade, so the first floats after release equal sv; with sv.x at
    // 0.8, a blendTime_ of 0.25 gives 0.6.
    if (!released) blendTime_ = 0.0f;
    for (const engine::Ref<engine::Animator>& animator : soldierAnimators) {
        if (!animator) continue;
        if (released) {
            animator->SetFloat("MoveHorizontal", engine::Mathf::Lerp(sv.x, 0.0f, blendTime_));
            animator->SetFloat("MoveVertical", engine::Mathf::Lerp(sv.y, 0.0f, blendTime_));
            blendTime_ += engine::Time::deltaTime();
        } else {
            animator->SetFloat("MoveHorizontal", v.x);
            animator->SetFloat("MoveVertical", v.y);
        }
        if (Input::GetKeyDown(KeyCode::Q)) animator->SetBool("Shoot", true);
        if (Input::GetKeyDown(KeyCode::Space)) animator->SetBool("Shoot", false);
        if (Input::GetKeyDown(KeyCode::X)) {
            // At weight 0 the shooting layer no longer plays over the death animation.
            animator->SetLayerWeight(kUpperLayer, 0.0f);
            // Walk has already run for this value, so the character stops moving from the next
            // one.
            IsAlive = false;
            animator->SetBool("Shoot", false);
            SetEmission(false);
            animator->SetBool("Die", true);
        }
        if (Input::GetKeyDown(KeyCode::V)) {
            // Brings the shooting layer back; the "Shoot" flag stays off until Q is pressed again.
            animator->SetLayerWeight(kUpperLayer, 1.0f);
            animator->SetBool("Die", false);
            animator->SetTrigger("Reset");
            IsAlive = true;
        }
    }
}

void TestTPS::SetEmission(bool on) {
    // Start calls this unconditionally, so a character without an effect object passes through
    // here and still walks.
    if (!ShootEffect) return;
    for (engine::ParticleSystem* particles :
         ShootEffect->GetComponentsInChildren<engine::ParticleSystem>(true)) {
        particles->SetEmissionEnabled(on);
    }
}
