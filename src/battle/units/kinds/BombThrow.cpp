/*
 * Supplies the steps of a bomb attack: MarkLanding fixes the landing point and shows the circle,
 * Bomb builds the projectile for an end point, and Throw launches it. The circle's lifetime and
 * the bomb's speed both derive from the unit's attack speed, and the circle's size and the blast
 * share BaseAttackRange.
 */
#include "battle/units/kinds/BombThrow.h"

#include <memory>
#include <utility>

#include "battle/effects/AoeCircle.h"
#include "battle/effects/SkillEffectAutoRemove.h"
#include "battle/flow/BattleDataManager.h"
#include "battle/flow/BattleObjectManager.h"
#include "battle/units/IndividualAttack.h"
#include "battle/units/IndividualAttribute.h"
#include "engine/core/GameObject.h"

std::optional<engine::Vector3> BombThrow::MarkLanding(IndividualAttack& bomber,
                                                      const IndividualAttribute* target,
                                                      bool faceTarget) {
    const IndividualAttribute* unit = bomber.attribute.get();
    if (!unit || !unit->CanAttack || !target) return std::nullopt;
    const float atkSpeed = unit->CurrentAtkSpeed();
    // No period to time the circle and the flight by.
    if (atkSpeed <= 0) return std::nullopt;
    // An attack speed of 0.5 gives a period of 2 seconds, so the circle lasts 2.5.
    const float period = 1 / atkSpeed;
    const engine::Vector3 landing = target->transform().position();
    if (faceTarget) bomber.transform().LookAt(landing);
    BattleObjectManager* objects = BattleObjectManager::TryGet();
    engine::GameObject* circle = objects ? objects->CreateEffect("BombCountdown", nullptr, landing,
                                                                 true, period + kCircleExtraSeconds)
                                         : nullptr;
    // The landing point is still returned without a circle, so the caller can go on with the
    // throw.
    if (!circle) return landing;
    if (auto* remove = circle->GetComponent<SkillEffectAutoRemove>()) {
        remove->ParticleDisableDelay = kCircleEmissionSeconds;
        remove->ObjectDestroyDelay = period + kCircleExtraSeconds;
    }
    // The range is a radius and the scale a diameter: range 1.5 gives scale 3.
    circle->transform().SetLocalScale(engine::Vector3::one * unit->BaseAttackRange * 2);
    bomber.AddToEffectList(circle);
    return landing;
}

void BombThrow::Throw(IndividualAttack& bomber, BulletData bomb) {
    BattleObjectManager* objects = BattleObjectManager::TryGet();
    if (!objects) return;
    bomber.AddToEffectList(objects->CreateBullet(bomber.attribute.get(), std::move(bomb)));
}

BulletData BombThrow::Bomb(IndividualAttack& bomber, const engine::Vector3& end) {
    // The qualified name calls IndividualAttack's own version and bypasses an override in a
    // derived kind.
    BulletData bomb = bomber.IndividualAttack::CreateBullet();
    IndividualAttribute* unit = bomber.attribute.get();
    if (!unit) return bomb;
    bomb.bulletType = "BulletParabola";
    bomb.canFollow = false;
    bomb.bulletFarthestPosition = end;
    // The damage is carried by the blast below instead. For the speed that follows, a distance of
    // 6 at attack speed 0.5 gives 3, which covers the way in the 2-second period.
    bomb.bulletAttack = 0;
    // distance / T with the attack period T = 1 / CurrentAtkSpeed.
    bomb.speed =
        engine::Vector3::Distance(end, bomber.transform().position()) * unit->CurrentAtkSpeed();
    AttackEffectData blast;
    blast.targetBattleArray = BattleDataManager::GetOpposeBattleArray(unit->CurrentBattleArray);
    blast.effectName = "Blast";
    // Read when the bomb is built, from the unit's attack at that moment.
    blast.damage = unit->CurrentAttack();
    blast.origin = unit;
    blast.attackEffectType = AttackEffectType::Position;
    blast.range = unit->BaseAttackRange;
    bomb.bulletAttackEffect = std::make_shared<AoeCircle>(std::move(blast));
    return bomb;
}
