// IndividualAttack: the base of every unit's attack behaviour. It decides when the unit is in
// attack state, plays the animator's "Shoot" state at a speed that fits the attack rate (sped up,
// or resting between clips), and fires at most one attack per attack period, at the moment the
// clip's AttackFinish event is relayed as SOLDIER_ATTACK_ANIMATOR_FINISH. What an attack does is
// the business of one derived class per unit kind, Soldier<id>, created by its class name; the
// base fires nothing and offers the standard straight bullet record.
#pragma once

#include <vector>

#include "battle/effects/BulletData.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class IndividualAttribute;
class IndividualSeeker;

namespace engine {
class Animator;
class GameObject;
class Transform;
}  // namespace engine

class IndividualAttack : public engine::Component {
    QV_TYPE(IndividualAttack)

public:
    // Seconds between target checks.
    static constexpr float kFindEnemyInterval = 1.0f;
    // An idle pause runs only when the period exceeds the clip by more than this.
    static constexpr float kMinIdlePause = 0.1f;

    // The unit.
    engine::Ref<IndividualAttribute> attribute;
    // The unit's seeker.
    engine::Ref<IndividualSeeker> seeker;
    // The model's animator (the boss: the first animator under MeshRoot's first child).
    engine::Ref<engine::Animator> animator;
    // Length in seconds of the animator's clip "Shoot".
    float atkAnimatorAllTime = 0;
    // The running idle pause, or none.
    engine::TaskHandle atkSpeedCoroutine;
    // The unit has a target and plays "Shoot".
    bool InAttackState = false;
    // Seconds until the next attack may fire.
    float attackSpeedCD = 0;
    // Seconds until the next target check.
    float findEnemyCd = kFindEnemyInterval;
    // Attacks fired in the current period (0 or 1).
    int attackTimes = 0;
    // Objects an attack spawned that must go when the unit dies.
    std::vector<engine::Ref<engine::GameObject>> effectList;

    // Takes the unit's components and animator; logs without an IndividualAttribute.
    void Awake() override;
    // Reads the clip length and listens to the relayed attack events.
    void InitAttack();
    // atkAnimatorAllTime = the length of the last clip named "Shoot".
    void InitAttackSpeedTime();
    // Enters attack state: bools cleared, clip speed fitted, "Shoot" on, cool-down started.
    void ChangeAnimator();
    // "Multiplier" = clip length / period when the period is not longer than the clip, else 1.
    void ChangeAtkAnimatorSpeed();
    // Rests between clips when the period exceeds the clip by more than kMinIdlePause.
    void AddAtkSpeedIdleTime();
    // The once-a-second target check.
    void UpdateLockEnemy();
    // SOLDIER_ATTACK_ANIMATOR_FINISH: fires when the event is this unit's and the period is armed.
    void AnimatorFinish(engine::Transform* parent);
    // SOLDIER_ATTACK_ANIMATOR_OVER: the idle pause and the clip speed for the next clip.
    void AnimatorOver(engine::Transform* parent);
    // Whether the unit's muzzle holds effects.
    bool HasEffect() const;
    // Destroys every child of the unit's muzzle.
    void ClearEffect();
    // Death clean-up: destroys every object of effectList that still exists.
    void DestroyEffectList();
    // Adds `object` to effectList, dropping entries that are gone.
    void AddToEffectList(engine::GameObject* object);

    // Fires one attack; the base does nothing.
    virtual void Attack();
    // The standard straight bullet of this unit's kind.
    virtual BulletData CreateBullet();

    void FixedUpdate() override;
    void OnDestroy() override;

protected:
    // The seeker's current target, or none.
    IndividualAttribute* Target() const;
    // Whether the relayed `parent` is this unit's (the boss: its "Shoulders_med_wall").
    bool IsOwnEvent(const engine::Transform* parent) const;

private:
    // Squad units and the bombers run the target check; other enemies never fire.
    bool LooksForTargets() const;
    // 1 / CurrentAtkSpeed; 0 for a unit without attack speed, which never fires.
    float AttackPeriod() const;
    // The animator's "Shoot".
    void SetShoot(bool on);
    // The rest between two clips: "Shoot" back on afterwards while still in attack state.
    engine::Task IdlePause(float seconds);

    // The attack events are listened to (from InitAttack until destruction).
    bool listening_ = false;
};
