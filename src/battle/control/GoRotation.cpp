/*
 * Scales each frame's turn by the frame time, so the frame rate does not change the speed.
 */
#include "battle/control/GoRotation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

QV_REGISTER_TYPE(GoRotation, engine::Component);

void GoRotation::Update() {
    transform().Rotate({0, kDegreesPerSecond * engine::Time::deltaTime(), 0});
}
