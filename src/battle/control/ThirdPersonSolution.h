// ThirdPersonSolution: the squad steering on the battle's control point, the anchor of the
// formation slots. Each joystick value moves and turns the control point at the squad's move
// speed; when the finger lifts, the last direction glides on, shrinking by a factor 0.8 every
// second step until both components are within 0.05. Every step's direction goes to the soldiers
// as JOYSTICK_CHANGE (x, 0, y), so they move by the same vector and the formation holds. Nothing
// moves while the battle halts the squad (SoldierStop).
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

class Joystick;

namespace engine {
template <class C>
class FieldSet;
}

class ThirdPersonSolution : public engine::Component {
    QV_TYPE(ThirdPersonSolution)

public:
    // Steps between two shrinks of the remembered direction.
    static constexpr int32_t kDelaySteps = 2;
    // The shrink factor of the glide.
    static constexpr float kGlideDecay = 0.8f;
    // Below this in both components the glide stops.
    static constexpr float kGlideStop = 0.05f;

    // Registers the template field (joystick).
    static void DescribeFields(engine::FieldSet<ThirdPersonSolution>& f);

    // The joystick whose values steer.
    engine::Ref<Joystick> joystick;
    // Units per second at full deflection; the squad's move speed once running.
    float speed = 5;
    // The last moving direction.
    engine::Vector2 recordDirection;
    // Steps left until the remembered direction shrinks.
    int32_t delayCount = 0;

    // Takes the squad's move speed and listens to the joystick.
    void Start() override;
    // One steering step with the joystick value (zero while the finger is up).
    void JoystickValueChanged(engine::Vector2 value);
};
