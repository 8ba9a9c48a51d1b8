// BulletBase: the projectile family's base component. It keeps the record it was given, hurts the
// first unit of the opposing side its trigger touches (running the record's attack effect there),
// ends on a layer-8 collider, and flies by its BulletRun task; the plain base flies nothing.
#pragma once

#include <optional>
#include <vector>

#include "battle/effects/BulletData.h"
#include "battle/units/BattleArray.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class IndividualAttribute;

class BulletBase : public engine::Component {
    QV_TYPE(BulletBase)

public:
    // Distance to the lock position below which a projectile has arrived.
    static constexpr float kArriveDistance = 0.1f;
    // Colliders on this layer stop projectiles.
    static constexpr int kObstacleLayer = 8;

    // The record it was given.
    BulletData bulletData;
    // The point it flies to.
    engine::Vector3 currentLockPosition;
    // The unit it may follow.
    engine::Ref<IndividualAttribute> currentLockTarget;

    // Stores the record and starts the flight (its first step runs at once).
    void InitBullet(BulletData data);
    // Stops the flight, destroys the projectile and unregisters it.
    void DestroySelf();

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    // The per-frame flight; the base waits one frame and ends.
    virtual engine::Task BulletRun();
    // Stops following for good once the target is gone; while following, aims at its hit point.
    void FollowTarget();
    // A projectile without speed would fly for ever; it ends at once where it was aimed.
    bool CannotMove() const { return bulletData.speed <= 0; }
    // Ends the flight at the lock position: first the hit rule for whatever the projectile
    // touches there that the physics has not reported yet, then, if it is still flying, the
    // attack effect with no target there, and the projectile ends.
    void Arrive();

private:
    // Runs the record's attack effect, if any, on `target` at `position`.
    void RunAttackEffect(IndividualAttribute* target, const engine::Vector3& position) const;
    // The hit rule for the object of a collider the projectile touches.
    void Touch(engine::Collider& other);
    // The hit rule for a unit the trigger touched.
    void HitUnit(IndividualAttribute& unit);
    // Touches every collider the projectile's sphere overlaps now and has not touched yet: a
    // frame without a fixed step can carry a fast shot into a unit and on to its end point
    // before the physics reports the contact.
    void TouchUnreported();

    // Colliders already touched, so none is hit twice.
    std::vector<engine::Ref<engine::Collider>> touched_;
    // The shooter's side, kept at launch so a shot outlives its shooter; none without a shooter.
    std::optional<BattleArray> originBattleArray_;
};
