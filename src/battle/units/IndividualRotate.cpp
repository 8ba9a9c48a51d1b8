#include "battle/units/IndividualRotate.h"

QV_REGISTER_TYPE(IndividualRotate, engine::Component);

void IndividualRotate::Awake() {}

void IndividualRotate::RotateTarget(const engine::Vector3& direction) {
    targetDirection = direction;
}

void IndividualRotate::CheckShoot() {}

void IndividualRotate::Update() {}
