// TestTPS: walks a character and its soldier models with the on-screen joystick, in a test
// scene. Each joystick value (once per fixed step) moves the character controller at `speed`
// and turns it along the stick, or towards the target while shooting; once the stick is let go
// the character coasts on along the last direction, slowing to a stop over about a second. The
// models' animators follow the stick, and keys switch shooting (Q on, Space off), death (X) and
// revival (V).
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

class Joystick;

namespace engine {
class Animator;
class CharacterController;
class GameObject;
class Transform;
template <class C>
class FieldSet;
}  // namespace engine

class TestTPS : public engine::Component {
    QV_TYPE(TestTPS)

public:
    // Animator layer that shooting plays on.
    static constexpr int kUpperLayer = 1;

    // Registers the template fields (joystick, speed, target, ShootEffect).
    static void DescribeFields(engine::FieldSet<TestTPS>& f);

    engine::Ref<Joystick> joystick;
    // World units per second at full deflection.
    float speed = 5;
    // Faced while shooting.
    engine::Ref<engine::Transform> target;
    // This object's controller, taken at start.
    engine::Ref<engine::CharacterController> controller;
    // Every animator under this object, taken at start.
    std::vector<engine::Ref<engine::Animator>> soldierAnimators;
    bool Shoot = false;
    bool IsAlive = true;
    // Holds the particle systems of the muzzle fire.
    engine::Ref<engine::GameObject> ShootEffect;
    // The last joystick input that was not zero.
    engine::Vector2 sv;

    // Stops shooting, takes the controller and the animators and listens to the joystick.
    void Start() override;
    // One step with the joystick's input v: moves (while alive), then sets the animators.
    void JoystickValueChanged(engine::Vector2 v);

private:
    void Walk(engine::Vector2 v);
    void Animate(engine::Vector2 v);
    // Switches the emission of every particle system under ShootEffect.
    void SetEmission(bool on);

    // How far the coasting speed has fallen from `speed` (0) to a stop (1) since the stick was
    // let go.
    float coastTime_ = 0.0f;
    // How far the animators' move floats have fallen from `sv` (0) to zero (1) since then.
    float blendTime_ = 0.0f;
};
