// IndividualAttack, in this order: set-up; the fixed-step target check and cool-down; entering
// attack state and fitting the clip to the period; firing on the relayed events; the muzzle and
// the spawned objects; the virtual operations.
#include "battle/units/IndividualAttack.h"

#include <algorithm>
#include <string>

#include "battle/effects/BulletBase.h"
#include "battle/flow/BattleDataManager.h"
#include "battle/units/IndividualAttribute.h"
#include "battle/units/IndividualSeeker.h"
#include "core/services/CallBack.h"
#include "core/services/EventCenter.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/tasks/Waits.h"

QV_REGISTER_TYPE(IndividualAttack, engine::Component);

namespace {

// The boss's shooting animator relays from the mortar two levels below this object.
constexpr const char* kBossRelayName = "Shoulders_med_wall";
constexpr const char* kShoot = "Shoot";
constexpr const char* kMultiplier = "Multiplier";
constexpr const char* kDie = "Die";

// Counts `seconds` down by one fixed step; true when it has run out. Half a step of tolerance
// keeps float rounding from adding a whole step to a period of whole steps.
bool CountDown(float& seconds) {
    const float step = engine::Time::fixedDeltaTime();
    seconds -= step;
    // With a step of 0.02 s, a period of 0.1 s ends on the fifth call: a rounding remainder of
    // 0.000001 is below the tolerance of 0.01 and counts as finished.
    return seconds <= step * 0.5f;
}

}  // namespace

void IndividualAttack::Awake() {
    attribute = GetComponent<IndividualAttribute>();
    seeker = GetComponent<IndividualSeeker>();
    if (!attribute) {
        engine::Log::Error("初始化失败：无法找到单位的基础属性脚本");
        // Without the attribute FixedUpdate returns at once and IsOwnEvent turns every event down,
        // so the unit never attacks.
        return;
    }
    engine::Transform* meshRoot = attribute->MeshRoot.get();
    if (meshRoot && attribute->AttributeId == IndividualAttribute::kBossId) {
        engine::Transform* model = meshRoot->childCount() > 0 ? meshRoot->GetChild(0) : nullptr;
        animator = model ? model->gameObject().GetComponentInChildren<engine::Animator>() : nullptr;
    } else if (meshRoot) {
        animator = meshRoot->gameObject().GetComponent<engine::Animator>();
    }
    attackSpeedCD = 0;
    InAttackState = false;
    attackTimes = 0;
    effectList.clear();
}

void IndividualAttack::InitAttack() {
    InitAttackSpeedTime();
    // A repeated call only reads the clip length again. OnDestroy tests the same flag and so
    // removes only what was added here.
    if (listening_) return;
    listening_ = true;
    EventCenter::AddListener(GameEventType::SOLDIER_ATTACK_ANIMATOR_FINISH, GetType(),
                             CallBack<engine::Transform*>(this, &IndividualAttack::AnimatorFinish));
    EventCenter::AddListener(GameEventType::SOLDIER_ATTACK_ANIMATOR_OVER, GetType(),
                             CallBack<engine::Transform*>(this, &IndividualAttack::AnimatorOver));
}

void IndividualAttack::OnDestroy() {
    if (!listening_) return;
    listening_ = false;
    // Each removal names the same event, type and method as its AddListener in InitAttack; a
    // change there has to be made here too.
    EventCenter::RemoveListener(
        GameEventType::SOLDIER_ATTACK_ANIMATOR_FINISH, GetType(),
        CallBack<engine::Transform*>(this, &IndividualAttack::AnimatorFinish));
    EventCenter::RemoveListener(
        GameEventType::SOLDIER_ATTACK_ANIMATOR_OVER, GetType(),
        CallBack<engine::Transform*>(this, &IndividualAttack::AnimatorOver));
}

void IndividualAttack::InitAttackSpeedTime() {
    const engine::Animator* a = animator.get();
    // The clip length then keeps its old value, 0 at first. At 0 the clip is never sped up and the
    // rest between clips is the whole period.
    if (!a || !a->runtimeAnimatorController()) return;
    for (const engine::AnimationClip& clip : a->runtimeAnimatorController()->animationClips()) {
        if (clip.name == kShoot) atkAnimatorAllTime = clip.length;
    }
}

void IndividualAttack::FixedUpdate() {
    if (!attribute) return;
    if (LooksForTargets()) UpdateLockEnemy();
    // Runs with or without a target. Reaching the end clears attackTimes, which is what lets
    // AnimatorFinish fire again.
    if (attackSpeedCD > 0 && CountDown(attackSpeedCD)) {
        attackTimes = 0;
        attackSpeedCD = 0;
    }
}

bool IndividualAttack::LooksForTargets() const {
    // Every other enemy hurts by contact only.
    return attribute->CurrentBattleArray == BattleArray::Blue ||
           IndividualAttribute::IsBomber(attribute->AttributeId);
}

void IndividualAttack::UpdateLockEnemy() {
    // The interval is refilled only inside this branch, so a value of 0 or less makes the check
    // run on every fixed step.
    if (findEnemyCd > 0) {
        if (!CountDown(findEnemyCd)) return;
        findEnemyCd = kFindEnemyInterval;
    }
    // A lost target is noticed here up to a second late. Until then AnimatorFinish asks for the
    // target itself, so a clip that is still running fires nothing.
    if (!Target()) {
        SetShoot(false);
        InAttackState = false;
        if (BattleDataManager* data = BattleDataManager::TryGet()) data->SoldierInBattle = false;
        return;
    }
    // Without attack speed there is no period to fire in.
    if (!InAttackState && AttackPeriod() > 0) ChangeAnimator();
}

void IndividualAttack::ChangeAnimator() {
    if (engine::Animator* a = animator.get()) {
        // A dying unit keeps its "Die", so nothing brings it back to its feet.
        const bool dying = attribute && attribute->IsDying();
        for (const engine::AnimatorControllerParameter& parameter : a->parameters()) {
            if (parameter.type != engine::AnimatorControllerParameterType::Bool) continue;
            if (dying && parameter.name == kDie) continue;
            a->SetBool(parameter.nameHash, false);
        }
    }
    ChangeAtkAnimatorSpeed();
    SetShoot(true);
    InAttackState = true;
    if (BattleDataManager* data = BattleDataManager::TryGet()) data->SoldierInBattle = true;
    // This does not hold back the first shot. AnimatorFinish tests attackTimes, so with 0 there
    // the first finish event fires and starts the period anew. If an attack of an earlier period
    // still counts, the unit waits out a whole new period.
    attackSpeedCD = AttackPeriod();
}

void IndividualAttack::ChangeAtkAnimatorSpeed() {
    engine::Animator* a = animator.get();
    if (!a) return;
    // Reset first, so that a period longer than the clip does not keep the higher speed left from
    // a faster attack rate.
    a->SetFloat(kMultiplier, 1);
    const float period = AttackPeriod();
    if (period > 0 && period <= atkAnimatorAllTime) {
        // A clip of 0.8 s in a period of 0.4 s gets 0.8 / 0.4 = 2, so one clip fills one period.
        a->SetFloat(kMultiplier, atkAnimatorAllTime / period);
    }
}

void IndividualAttack::AddAtkSpeedIdleTime() {
    const float period = AttackPeriod();
    const float rest = period - atkAnimatorAllTime;
    // A clip of 1 s in a period of 1.5 s rests for 0.5 s; in a period of 1.05 s the remaining 0.05
    // s is too short and the clips follow each other directly.
    if (period <= 0 || atkAnimatorAllTime >= period || rest <= kMinIdlePause) return;
    // One rest at a time: a second one would switch "Shoot" back on at a moment of its own.
    if (atkSpeedCoroutine) return;
    SetShoot(false);
    atkSpeedCoroutine = StartTask(IdlePause(rest));
}

engine::Task IndividualAttack::IdlePause(float seconds) {
    co_await engine::WaitSeconds{seconds};
    if (engine::Animator* a = animator.get()) a->SetFloat(kMultiplier, 1);
    // UpdateLockEnemy may have lost the target during the rest, and then "Shoot" has to stay off.
    if (InAttackState) SetShoot(true);
    atkSpeedCoroutine = {};
}

void IndividualAttack::AnimatorFinish(engine::Transform* parent) {
    if (!IsOwnEvent(parent)) return;
    // The clip runs on frames and the cool-down on fixed steps: an event that comes up to one
    // frame and one step before the counted cool-down ends belongs to the next period.
    if (attackTimes > 0 &&
        attackSpeedCD <= engine::Time::deltaTime() + engine::Time::fixedDeltaTime()) {
        // With frames of 0.016 s and steps of 0.02 s the limit is 0.036 s: an event with 0.03 s
        // left re-arms the unit now. Otherwise this clip would pass without a shot.
        attackTimes = 0;
        attackSpeedCD = 0;
    }
    const engine::Animator* a = animator.get();
    // "Shoot" is off during a rest and after a lost target, so a late event from the ending clip
    // is ignored.
    if (!InAttackState || !a || !a->GetBool(kShoot) || attackTimes > 0) return;
    const float period = AttackPeriod();
    if (period <= 0) return;
    // The period is used up before the target is tested, so an event without a target also counts
    // as this period's attack.
    attackTimes += 1;
    attackSpeedCD = period;
    if (Target()) Attack();
}

void IndividualAttack::AnimatorOver(engine::Transform* parent) {
    if (!IsOwnEvent(parent)) return;
    // Both calls read the attack speed afresh, so a buff gained or lost during a clip shows from
    // the next clip on.
    AddAtkSpeedIdleTime();
    ChangeAtkAnimatorSpeed();
}

bool IndividualAttack::HasEffect() const {
    const engine::Transform* muzzle = attribute ? attribute->BulletPoint.get() : nullptr;
    if (!muzzle) return false;
    // Children already marked for destruction can still be in the list; counting them would report
    // effects that ClearEffect has just removed.
    return std::ranges::any_of(muzzle->children(), [](const engine::Transform* child) {
        return !child->gameObject().isDestroying();
    });
}

void IndividualAttack::ClearEffect() {
    const engine::Transform* muzzle = attribute ? attribute->BulletPoint.get() : nullptr;
    if (!muzzle) return;
    for (engine::Transform* child : muzzle->children())
        engine::Object::Destroy(&child->gameObject());
}

void IndividualAttack::DestroyEffectList() {
    for (const engine::Ref<engine::GameObject>& entry : effectList) {
        engine::GameObject* object = entry.get();
        if (!object) continue;
        // A projectile leaves the registry of live projectiles as it goes.
        if (auto* bullet = object->GetComponent<BulletBase>()) {
            bullet->DestroySelf();
        } else {
            engine::Object::Destroy(object);
        }
    }
    effectList.clear();
}

void IndividualAttack::AddToEffectList(engine::GameObject* object) {
    // Pruning on each call keeps the list from growing through a long fight; a null object only
    // prunes.
    std::erase_if(effectList, [](const engine::Ref<engine::GameObject>& entry) { return !entry; });
    if (object) effectList.emplace_back(object);
}

void IndividualAttack::Attack() {}

BulletData IndividualAttack::CreateBullet() {
    BulletData bullet;
    bullet.bulletOrigin = attribute;
    const std::string id = attribute ? std::to_string(attribute->AttributeId) : std::string();
    // Unit 1001 gives "Soldier1001/Bullet1001". The attack value below is read with the buffs held
    // at this moment.
    bullet.bulletName = "Soldier" + id + "/Bullet" + id;
    bullet.bulletType = "BulletLine";
    bullet.bulletAttack = attribute ? attribute->CurrentAttack() : 0;
    return bullet;
}

IndividualAttribute* IndividualAttack::Target() const {
    IndividualSeeker* s = seeker.get();
    return s ? s->GetTarget() : nullptr;
}

// Many units listen to the same two events, so each has to pick out its own; otherwise one
// soldier's clip would fire the others' attacks as well.
bool IndividualAttack::IsOwnEvent(const engine::Transform* parent) const {
    if (!parent || !attribute) return false;
    if (attribute->AttributeId == IndividualAttribute::kBossId)
        return parent->gameObject().name() == kBossRelayName;
    return parent == &transform();
}

float IndividualAttack::AttackPeriod() const {
    const float speed = attribute ? attribute->CurrentAtkSpeed() : 0;
    // An attack speed of 2 gives 0.5 s. The result 0 means "no period", and callers test for it
    // before they divide or fire.
    return speed > 0 ? 1 / speed : 0;
}

void IndividualAttack::SetShoot(bool on) {
    if (engine::Animator* a = animator.get()) a->SetBool(kShoot, on);
}
