/*
 * Shared firing steps that the unit kinds string together: check readiness, play the voice, show a
 * muzzle effect, build a bullet or an attack-effect record and hand it on. The builders work in
 * layers: each takes or makes a base value, sets its own fields and returns it by value, so a
 * caller can go on changing the result before it is used. No state is kept here; it lives in the
 * units and the battle singletons.
 */
#include "battle/units/kinds/KindFire.h"

#include <utility>

#include "battle/flow/BattleDataManager.h"
#include "battle/flow/BattleObjectManager.h"
#include "battle/units/IndividualAttack.h"
#include "battle/units/IndividualAttribute.h"
#include "engine/tasks/Waits.h"

bool KindFire::Ready(const IndividualAttribute& unit, const IndividualAttribute* target) {
    return unit.CanAttack && target;
}

void KindFire::Voice(const IndividualAttribute& unit) {
    BattleDataManager::Instance().PlayerSoldierAudio(unit.AttributeId);
}

engine::GameObject* KindFire::MuzzleEffect(const IndividualAttribute& unit,
                                           const std::string& name) {
    return BattleObjectManager::Instance().CreateEffect(name, unit.BulletPoint.get(),
                                                        engine::Vector3::zero, false, 1);
}

engine::GameObject* KindFire::HoldMuzzleEffect(const IndividualAttack& attack,
                                               const std::string& name) {
    // An attack that already has its effect gets null, so callers must test the result before they
    // scale or register it.
    if (attack.HasEffect()) return nullptr;
    return MuzzleEffect(*attack.attribute, name);
}

void KindFire::Shoot(IndividualAttribute& unit, BulletData bullet) {
    BattleObjectManager::Instance().CreateBullet(&unit, std::move(bullet));
}

BulletData KindFire::AtTarget(BulletData bullet, IndividualAttribute* target,
                              const engine::Vector3& end) {
    // Only these three fields are overwritten; the rest of the incoming bullet stays as the caller
    // set it.
    bullet.bulletTarget = target;
    bullet.bulletFarthestPosition = end;
    bullet.hitEffectName = "AssaultBulletOnhit";
    return bullet;
}

BulletData KindFire::PiercingAtTarget(BulletData bullet, IndividualAttribute* target,
                                      const engine::Vector3& end) {
    bullet = AtTarget(std::move(bullet), target, end);
    bullet.canPenetrate = true;
    return bullet;
}

AttackEffectData KindFire::OpposingEffect(IndividualAttribute& unit) {
    AttackEffectData data;
    data.targetBattleArray = BattleDataManager::GetOpposeBattleArray(unit.CurrentBattleArray);
    data.damage = unit.CurrentAttack();
    data.origin = &unit;
    return data;
}

AttackEffectData KindFire::Cone(IndividualAttribute& unit) {
    AttackEffectData data = OpposingEffect(unit);
    data.range = unit.CurrentAtkDistance();
    data.rangeSupply = unit.BaseAttackRange;
    data.attackEffectType = AttackEffectType::Orgin;
    return data;
}

// The callable is taken by value, so the coroutine frame owns it across the waits; whatever it
// captures by pointer must still outlive the task.
engine::Task KindFire::Repeat(int count, std::function<void()> shot) {
    // A count of zero or less runs nothing. With a count of 3 the shots fall about 0, 0.1 and 0.2
    // s after the first, and the task ends near 0.3 s because the last shot is followed by a wait
    // too.
    for (int i = 0; i < count; ++i) {
        shot();
        co_await engine::WaitSeconds{kRepeatInterval};
    }
}
