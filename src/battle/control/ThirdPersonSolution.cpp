/*
 * Receives one joystick value per fixed step, replaces a zero by the decaying last direction,
 * moves and turns the control point, then broadcasts the direction used. recordDirection and
 * delayCount carry the glide from step to step. Start has to run first, as it sets the countdown
 * and subscribes to the joystick.
 */
#include "battle/control/ThirdPersonSolution.h"

#include <cmath>

#include "battle/control/Joystick.h"
#include "battle/flow/BattleDataManager.h"
#include "battle/units/IndividualMove.h"
#include "core/services/EventCenter.h"
#include "engine/assets/FieldSet.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

QV_REGISTER_TYPE(ThirdPersonSolution, engine::Component);
QV_TEMPLATE_FIELDS(ThirdPersonSolution);

void ThirdPersonSolution::DescribeFields(engine::FieldSet<ThirdPersonSolution>& f) {
    f("joystick", &ThirdPersonSolution::joystick);
}

void ThirdPersonSolution::Start() {
    if (const BattleDataManager* data = BattleDataManager::TryGet()) {
        speed = data->GetSquadMoveSpeed();
    }
    delayCount = kDelaySteps;
    if (joystick) {
        joystick->OnValueChanged.AddListener(
            engine::Callback<engine::Vector2>(this, &ThirdPersonSolution::JoystickValueChanged));
    }
}

void ThirdPersonSolution::JoystickValueChanged(engine::Vector2 value) {
    const BattleDataManager* data = BattleDataManager::TryGet();
    // Returning before the countdown and the broadcast also pauses a glide: it resumes with the
    // same direction once the halt ends.
    if (data && data->SoldierStop) return;
    if (value == engine::Vector2::zero) {
        // From (1, 0) with a full countdown, the idle steps use 1, 0.8, 0.8, 0.64 and so on. The
        // 14th shrink leaves about 0.044, below the limit, so the next one sets zero.
        if (--delayCount == 0) {
            delayCount = kDelaySteps;
            if (std::abs(recordDirection.x) > kGlideStop ||
                std::abs(recordDirection.y) > kGlideStop) {
                recordDirection *= kGlideDecay;
            } else {
                recordDirection = engine::Vector2::zero;
            }
        }
        value = recordDirection;
    }
    const engine::Vector3 direction(value.x, 0, value.y);
    // A zero vector has no heading for LookRotation, so at rest the last rotation stays.
    if (!(value == engine::Vector2::zero)) {
        // The soldiers' step uses the same speed, so it follows the squad's buffs here too.
        if (data) speed = data->GetSquadMoveSpeed();
        transform().SetPosition(transform().position() +
                                direction * speed * engine::Time::fixedDeltaTime());
        transform().SetRotation(engine::Quaternion::LookRotation(direction));
        recordDirection = value;
    }
    // Sent at rest as well, so the listeners also receive the zero direction.
    EventCenter::Broadcast(GameEventType::JOYSTICK_CHANGE, {&IndividualMove::StaticType()},
                           direction);
}
