// IndividualMove, in this order: set-up and removal; the joystick step; the fixed step of each
// side (the soldier's walk back to its slot, the enemy's chase).
#include "battle/units/IndividualMove.h"

#include <algorithm>

#include "battle/flow/BattleDataManager.h"
#include "battle/flow/BattleObjectManager.h"
#include "battle/units/IndividualAttribute.h"
#include "battle/units/IndividualRotate.h"
#include "battle/units/IndividualSeeker.h"
#include "core/services/CallBack.h"
#include "core/services/EventCenter.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavDestination.h"
#include "engine/nav/PathRequester.h"

QV_REGISTER_TYPE(IndividualMove, engine::Component);

namespace {

constexpr const char* kGraphName = "SoldierGraph";
constexpr const char* kMoveHorizontal = "MoveHorizontal";
constexpr const char* kMoveVertical = "MoveVertical";
// Share of the remaining blend towards the speed ratio taken in each step.
constexpr float kWalkBlend = 0.2f;
constexpr float kEnemyRepathInterval = 0.5f;

// Without battle data the speed is 0, so squad units stay where they are.
float SquadMoveSpeed() {
    const BattleDataManager* data = BattleDataManager::TryGet();
    return data ? data->GetSquadMoveSpeed() : 0;
}

}  // namespace

// MeshRoot is read here once, so the unit's child transforms must have been found before this
// runs. After a failed look-up `attribute` stays null and FixedUpdate does nothing.
void IndividualMove::Awake() {
    attribute = GetComponent<IndividualAttribute>();
    if (!attribute) {
        engine::Log::Error("初始化失败：无法找到单位的基础属性脚本");
        return;
    }
    animator =
        attribute->MeshRoot ? attribute->MeshRoot->GetComponent<engine::Animator>() : nullptr;
    useFindPathing = false;
}

// Needs a successful Awake and a unit whose side and statistics are already filled in, since both
// choose the agent's settings. The listener is added last because JoystickChange uses the seeker
// and rotator made by InitComponent.
void IndividualMove::InitMove() {
    InitComponent();
    if (attribute->CurrentBattleArray != BattleArray::Blue) return;
    EventCenter::AddListener(GameEventType::JOYSTICK_CHANGE, StaticType(),
                             CallBack<engine::Vector3>(this, &IndividualMove::JoystickChange));
    // Remembers the registration, so OnDestroy removes a listener only for units that added one.
    listening_ = true;
}

void IndividualMove::InitComponent() {
    engine::GameObject& unit = gameObject();
    const bool isBlue = attribute->CurrentBattleArray == BattleArray::Blue;
    auto& seeker = unit.AddComponent<IndividualSeeker>();
    seeker.InitSeeker();
    individualSeeker = &seeker;
    unit.AddComponent<engine::PathRequester>().graphName = kGraphName;
    auto& navAgent = unit.AddComponent<engine::NavAgent>();
    navAgent.radius = attribute->GetRadius();
    navAgent.height = attribute->GetHeight();
    navAgent.repathInterval = isBlue ? 0 : kEnemyRepathInterval;
    navAgent.maxAcceleration = 999999;
    // Enemies are turned by the agent. Blue units are turned through the targetDirection that
    // JoystickChange sets, so that they can face a target while walking another way.
    navAgent.enableRotation = !isBlue;
    navAgent.slowdownDistance = 0.5f;
    navAgent.pickNextWaypointDistance = 0.5f;
    navAgent.endReachedDistance = 0.1f;
    navAgent.isStopped = false;
    // Blue units get their speed in StartAutoBackMove instead, at each step of the walk back.
    if (!isBlue) navAgent.maxSpeed = attribute->CurrentMoveSpeed();
    agent_ = &navAgent;
    destination_ = &unit.AddComponent<engine::NavDestination>();
    individualRotate = &unit.AddComponent<IndividualRotate>();
}

// Takes away what drives the movement, then this component itself, whose OnDestroy ends the
// joystick listening. The IndividualSeeker is left on the unit.
void IndividualMove::StopFollowTarget() {
    engine::Object::Destroy(GetComponent<engine::NavAgent>());
    engine::Object::Destroy(GetComponent<engine::PathRequester>());
    engine::Object::Destroy(GetComponent<engine::NavDestination>());
    engine::Object::Destroy(GetComponent<IndividualRotate>());
    engine::Object::Destroy(this);
}

void IndividualMove::OnDestroy() {
    if (!listening_) return;
    listening_ = false;
    // Event, type and method must match the registration in InitMove.
    EventCenter::RemoveListener(GameEventType::JOYSTICK_CHANGE, StaticType(),
                                CallBack<engine::Vector3>(this, &IndividualMove::JoystickChange));
}

void IndividualMove::JoystickChange(engine::Vector3 direction) {
    const bool moving = !(direction == engine::Vector3::zero);
    // useFindPathing decides who moves a soldier: the joystick here, or the agent during the walk
    // back to the slot. Without the test both would move it at once.
    if (moving && !useFindPathing) {
        // Each event moves the unit by one fixed step: a direction of length 1 at speed 5 with a
        // step of 0.02 gives 0.1. Every soldier uses the squad's speed, which keeps the formation
        // together.
        transform().SetPosition(transform().position() +
                                direction * SquadMoveSpeed() * engine::Time::fixedDeltaTime());
    }
    const IndividualAttribute* target = individualSeeker->GetTarget();
    if (!moving && !useFindPathing) {
        // Without a target an idle soldier keeps the direction it last had.
        if (target) individualRotate->targetDirection = ToTarget(*target);
        SetMoveFloats(0, 0);
        return;
    }
    if (!target) {
        individualRotate->targetDirection = direction;
        SetMoveFloats(direction.x, direction.z);
        return;
    }
    // Turned into the frame of a unit that faces its target: it strafes or back-pedals.
    const engine::Vector3 to = ToTarget(*target);
    // With the target straight along forward the angle is 0 and the stick values pass unchanged.
    // With the target directly behind, a stick of (0, 0, 1) becomes a vertical of -1 and the
    // soldier back-pedals.
    const float angle = BattleDataManager::GetIncludedAngle(engine::Vector3::forward, to);
    const engine::Vector3 local = BattleDataManager::GetRotateAxesPosition(direction, angle);
    individualRotate->targetDirection = to;
    SetMoveFloats(local.x, local.z);
}

void IndividualMove::FixedUpdate() {
    if (!attribute) return;
    if (attribute->CurrentBattleArray == BattleArray::Blue) {
        CheckFarAwayCenter();
    } else if (attribute->CurrentBattleArray == BattleArray::Red) {
        // Only bombers have a distance at which they stop; other enemies keep closing in on their
        // target.
        if (IndividualAttribute::IsBomber(attribute->AttributeId)) {
            MoveAttackTarget();
        } else {
            FollowTarget();
        }
    }
}

// Runs in each fixed step, so a soldier pushed out of its slot, or given a new CurrentOffset,
// starts back by itself. Without a control point the current mode is left as it is.
void IndividualMove::CheckFarAwayCenter() {
    const std::optional<engine::Vector3> slot = Slot();
    if (!slot) return;
    const float dis = engine::Vector3::Distance(transform().position(), *slot);
    if (dis > kSlotTolerance) {
        StartAutoBackMove(dis);
    } else {
        EndAutoBackMove();
    }
}

void IndividualMove::StartAutoBackMove(float dis) {
    const std::optional<engine::Vector3> slot = Slot();
    if (!slot) return;
    useFindPathing = true;
    agent_->isStopped = false;
    agent_->maxSpeed = SquadMoveSpeed();
    // Set anew in each step because the slot moves with the control point.
    destination_->SetPoint(*slot);
    // The walk animation fades out near the slot: a distance of 3 gives 1, while 0.4, if still
    // beyond the tolerance, gives 0.4.
    SetMoveFloats(0, std::min(dis, 1.0f));
}

void IndividualMove::EndAutoBackMove() {
    // Soldiers standing in their slot reach this in every fixed step; only the first step after a
    // walk back has something to end.
    if (!useFindPathing) return;
    useFindPathing = false;
    agent_->isStopped = true;
    destination_->Clear();
}

void IndividualMove::MoveAttackTarget() {
    IndividualAttribute* target = individualSeeker->GetTarget();
    currentLockTarget = target;
    // The comparison is strict: with an attack distance of 5 the unit still walks at exactly 5 and
    // stands at 4.9. Buffs on the distance count from the next step.
    if (target &&
        engine::Vector3::Distance(target->transform().position(), transform().position()) <
            attribute->CurrentAtkDistance()) {
        agent_->isStopped = true;
        SetMoveFloats(0, 0);
        return;
    }
    FollowTarget();
}

void IndividualMove::FollowTarget() {
    // Undoes the stop that MoveAttackTarget sets while the target is in range.
    agent_->isStopped = false;
    IndividualAttribute* target = individualSeeker->GetTarget();
    currentLockTarget = target;
    if (!target) return;
    destination_->SetTarget(&target->transform());
    // Read in every step, so a speed buff that arrives or ends during the chase takes effect at
    // once.
    const float speed = attribute->CurrentMoveSpeed();
    agent_->maxSpeed = speed;
    // A kind without a base speed walks with ratio 0 rather than an endless one.
    const float ratio = attribute->BaseMoveSpeed > 0 ? speed / attribute->BaseMoveSpeed : 0;
    const float vertical = animator ? animator->GetFloat(kMoveVertical) : 0;
    // Approaches the ratio gradually instead of jumping: from 0 towards 1 the steps give 0.2,
    // 0.36, 0.488. A unit slowed from 3 to 1.5 settles towards 0.5.
    SetMoveFloats(0, engine::Mathf::Lerp(vertical, ratio, kWalkBlend));
}

// The empty answer tells a missing control point apart from a slot at the world origin. The offset
// is added without any rotation, so the formation does not turn with the control point.
std::optional<engine::Vector3> IndividualMove::Slot() const {
    const BattleObjectManager* objects = BattleObjectManager::TryGet();
    const engine::Transform* point = objects ? objects->ControlPoint() : nullptr;
    if (!point) return std::nullopt;
    return point->position() + attribute->CurrentOffset;
}

engine::Vector3 IndividualMove::ToTarget(const IndividualAttribute& target) const {
    return target.transform().position() - transform().position();
}

void IndividualMove::SetMoveFloats(float horizontal, float vertical) {
    // The boss animates deeper than MeshRoot, so a unit may have no animator here.
    if (!animator) return;
    animator->SetFloat(kMoveHorizontal, horizontal);
    animator->SetFloat(kMoveVertical, vertical);
}
