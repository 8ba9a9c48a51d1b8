/*
 * Moves the unit itself instead of firing a bullet. Attack claims the unit by clearing CanAttack
 * and starting one Dash task, which goes through wind-up, approach and return frame by frame. Both
 * CanAttack and _dashTask bar a second start, so the dash clears its handle and restores CanAttack
 * at its end.
 */
#include "battle/units/kinds/Soldier1009.h"

#include <utility>

#include "battle/effects/AoeCircle.h"
#include "battle/flow/BattleDataManager.h"
#include "battle/flow/BattleObjectManager.h"
#include "battle/units/IndividualAttribute.h"
#include "battle/units/kinds/KindFire.h"
#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Waits.h"

QV_REGISTER_TYPE(Soldier1009, IndividualAttack);

void Soldier1009::Attack() {
    IndividualAttribute* target = Target();
    if (!KindFire::Ready(*attribute, target) || _dashTask) return;
    attribute->CanAttack = false;
    if (animator) animator->SetTrigger("Attack");
    _dashTask = StartTask(Dash(target));
}

engine::Task Soldier1009::Dash(engine::Ref<IndividualAttribute> target) {
    engine::Transform& unit = transform();
    // The target's last known position: the approach and the wave keep to it once it is gone.
    engine::Vector3 targetPosition = target->transform().position();
    for (int i = 0; i < time0; ++i) co_await engine::NextFrame{};
    for (int i = 0; i < time1; ++i) {
        if (target) targetPosition = target->transform().position();
        // Each frame covers a fifth of the remaining way: from 10 units off a still target the gap
        // shrinks to 8, then 6.4. After the 31 moves up to the shock wave about a thousandth of it
        // is left.
        unit.SetPosition(engine::Vector3::Lerp(unit.position(), targetPosition, kApproachBlend));
        if (i == kShockWaveStep) ShockWave(target.get(), targetPosition);
        co_await engine::NextFrame{};
    }
    for (int i = 0; i < time2; ++i) {
        // The slot is worked out anew each frame, so the return follows a moving control point.
        // Ten blends of 0.3 leave about 3 percent of the starting gap.
        const engine::Vector3 slot =
            BattleObjectManager::Instance().controlPoint->position() + attribute->CurrentOffset;
        unit.SetPosition(engine::Vector3::Lerp(unit.position(), slot, kReturnBlend));
        co_await engine::NextFrame{};
    }
    _dashTask = {};
    // A unit that died or a battle that ended meanwhile stays disarmed.
    if (!attribute->IsDying() && !BattleDataManager::Instance().IsGameOver) {
        attribute->CanAttack = true;
    }
}

void Soldier1009::ShockWave(IndividualAttribute* target, const engine::Vector3& position) {
    AttackEffectData wave = KindFire::OpposingEffect(*attribute);
    wave.effectName = "ShockWave";
    wave.attackEffectType = AttackEffectType::Position;
    wave.range = attribute->BaseAttackRange;
    AoeCircle(std::move(wave)).RunAttackEffect(target, position);
}
