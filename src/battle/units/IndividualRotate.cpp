/*
 * Turns the unit's transform in Update towards a stored direction that RotateTarget sets.
 * CheckShoot compares the same direction with the current forward vector, so a unit still turning
 * can lose its permission to attack. A zero direction makes both do nothing.
 */
#include "battle/units/IndividualRotate.h"

#include <cmath>

#include "battle/flow/BattleDataManager.h"
#include "battle/units/IndividualAttribute.h"
#include "battle/units/IndividualMove.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"

QV_REGISTER_TYPE(IndividualRotate, engine::Component);

void IndividualRotate::Awake() {
    attributeMove = GetComponent<IndividualMove>();
    attribute = GetComponent<IndividualAttribute>();
    if (!attributeMove) {
        engine::Log::Error("初始化失败：无法找到单位的基础属性脚本");
        return;
    }
    targetDirection = engine::Vector3::zero;
}

void IndividualRotate::RotateTarget(const engine::Vector3& direction) {
    targetDirection = direction;
}

void IndividualRotate::CheckShoot() {
    // Only ever clears the flag: facing away must not re-arm a dead unit or one after the end.
    if (targetDirection.sqrMagnitude() == 0) return;
    const engine::Vector3 forward =
        (transform().rotation() * engine::Vector3::forward).normalized();
    float angle = BattleDataManager::GetIncludedAngle(forward, targetDirection);
    // Brings the angle into the signed half turn, so a small turn the other way counts as small:
    // 350 becomes -10 and clears the flag, 355 becomes -5 and leaves it.
    if (angle > 180) angle -= 360;
    if (std::abs(angle) >= kShootTolerance) attribute->CanAttack = false;
}

void IndividualRotate::Update() {
    if (targetDirection.sqrMagnitude() == 0) return;
    const engine::Quaternion facing = engine::Quaternion::LookRotation(targetDirection);
    transform().SetRotation(engine::Quaternion::Lerp(transform().rotation(), facing, kTurnBlend));
}
