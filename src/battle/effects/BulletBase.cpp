/*
 * Takes a projectile from launch to its end. InitBullet stores the record and starts the flight
 * task; contacts come in through the trigger or, at the end point, through Arrive, and both go
 * through Touch. DestroySelf can run inside either path, so code that may have hit something
 * checks isDestroying before it goes on.
 */
#include "battle/effects/BulletBase.h"

#include <algorithm>

#include "battle/effects/AttackEffectBase.h"
#include "battle/flow/BattleDataManager.h"
#include "battle/flow/BattleObjectManager.h"
#include "battle/units/IndividualAttribute.h"
#include "engine/core/GameObject.h"
#include "engine/math/Bounds.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/tasks/Waits.h"

QV_REGISTER_TYPE(BulletBase, engine::Component);

void BulletBase::InitBullet(BulletData data) {
    bulletData = std::move(data);
    // The fields are filled before StartTask because the flight's first step reads them.
    if (const IndividualAttribute* origin = bulletData.bulletOrigin.get())
        originBattleArray_ = origin->CurrentBattleArray;
    currentLockTarget = bulletData.bulletTarget;
    currentLockPosition = bulletData.bulletFarthestPosition;
    StartTask(BulletRun());
}

void BulletBase::DestroySelf() {
    StopAllTasks();
    engine::Object::Destroy(&gameObject());
    if (BattleObjectManager* objects = BattleObjectManager::TryGet()) objects->RemoveBullet(this);
}

void BulletBase::OnTriggerEnter(engine::Collider& other) {
    // An ending projectile has already hit what it could: it hurts nothing more in its last frame.
    if (gameObject().isDestroying()) return;
    Touch(other);
}

void BulletBase::Touch(engine::Collider& other) {
    touched_.emplace_back(&other);
    engine::GameObject& touched = other.gameObject();
    if (auto* unit = touched.GetComponent<IndividualAttribute>()) {
        HitUnit(*unit);
        return;
    }
    if (touched.layer() != kObstacleLayer) return;
    RunAttackEffect(nullptr, touched.transform().position());
    DestroySelf();
}

void BulletBase::HitUnit(IndividualAttribute& unit) {
    // A shot that had no shooter at launch has no side and hurts no unit.
    if (!originBattleArray_ ||
        unit.CurrentBattleArray != BattleDataManager::GetOpposeBattleArray(*originBattleArray_))
        return;
    const engine::Vector3 hitPoint = unit.GetHitPoint();
    RunAttackEffect(&unit, hitPoint);
    if (!bulletData.hitEffectName.empty()) {
        if (BattleObjectManager* objects = BattleObjectManager::TryGet())
            objects->CreateEffect(bulletData.hitEffectName, nullptr, hitPoint, true, 1);
    }
    unit.CatchHPChange(bulletData.bulletOrigin.get(), -bulletData.bulletAttack, false);
    if (!bulletData.canPenetrate) DestroySelf();
}

void BulletBase::RunAttackEffect(IndividualAttribute* target,
                                 const engine::Vector3& position) const {
    if (bulletData.bulletAttackEffect)
        bulletData.bulletAttackEffect->RunAttackEffect(target, position);
}

void BulletBase::FollowTarget() {
    // currentLockPosition keeps the last hit point, so the shot flies on to where the target was.
    if (!currentLockTarget) bulletData.canFollow = false;
    if (bulletData.canFollow) currentLockPosition = currentLockTarget->GetHitPoint();
}

void BulletBase::TouchUnreported() {
    const auto* own = GetComponent<engine::SphereCollider>();
    if (!own) return;
    // A sphere's box has equal extents, so the x extent serves as its radius.
    const engine::Bounds bounds = own->bounds();
    for (engine::Collider* other :
         engine::Physics::OverlapSphere(bounds.center, bounds.extents.x)) {
        // An earlier touch in this loop may have ended the projectile.
        if (gameObject().isDestroying()) return;
        // The overlap query can return the projectile's own collider.
        if (&other->gameObject() == &gameObject()) continue;
        const bool seen =
            std::any_of(touched_.begin(), touched_.end(),
                        [other](const auto& collider) { return collider.get() == other; });
        if (!seen) Touch(*other);
    }
}

void BulletBase::Arrive() {
    TouchUnreported();
    // A unit or obstacle found just now may have ended the shot and run the attack effect already;
    // going on would run it twice.
    if (gameObject().isDestroying()) return;
    RunAttackEffect(nullptr, currentLockPosition);
    DestroySelf();
}

engine::Task BulletBase::BulletRun() {
    co_await engine::NextFrame{};
}
