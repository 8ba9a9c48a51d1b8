#include "battle/units/IndividualMove.h"

#include "battle/units/IndividualSeeker.h"
#include "engine/core/GameObject.h"

QV_REGISTER_TYPE(IndividualMove, engine::Component);

void IndividualMove::Awake() {}

void IndividualMove::InitMove() {
    InitComponent();
}

void IndividualMove::InitComponent() {
    individualSeeker = &gameObject().AddComponent<IndividualSeeker>();
}

void IndividualMove::JoystickChange(engine::Vector3) {}

void IndividualMove::StopFollowTarget() {}

void IndividualMove::FixedUpdate() {}

void IndividualMove::OnDestroy() {}

void IndividualMove::CheckFarAwayCenter() {}

void IndividualMove::StartAutoBackMove(float) {}

void IndividualMove::EndAutoBackMove() {}

void IndividualMove::MoveAttackTarget() {}

void IndividualMove::FollowTarget() {}
