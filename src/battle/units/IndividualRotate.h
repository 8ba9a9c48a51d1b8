// IndividualRotate: turns a unit towards the direction it should face, blending its rotation a
// fixed fraction per frame, and answers whether the unit faces that direction closely enough to
// shoot.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class IndividualAttribute;
class IndividualMove;

class IndividualRotate : public engine::Component {
    QV_TYPE(IndividualRotate)

public:
    // Fraction of the remaining turn made each frame.
    static constexpr float kTurnBlend = 0.2f;
    // Degrees off targetDirection from which the unit may not attack.
    static constexpr float kShootTolerance = 10.0f;

    // The direction to face; zero means none.
    engine::Vector3 targetDirection;
    // The unit's movement component.
    engine::Ref<IndividualMove> attributeMove;
    // The unit.
    engine::Ref<IndividualAttribute> attribute;

    // Takes the unit's components; without IndividualMove the error is logged.
    void Awake() override;
    // Faces `direction` from now on.
    void RotateTarget(const engine::Vector3& direction);
    // Clears the unit's CanAttack when it faces 10 degrees or more away from targetDirection.
    void CheckShoot();

    void Update() override;
};
