/*
 * Picks the unit's opponent on request through GetTarget, which branches on the switch and seeker
 * type that InitSeeker sets by side. One path sweeps the physics layer "Enemy" and compares gaps;
 * the other holds on to a unit from the object manager's list. Both store their choice in
 * currentTarget.
 */
#include "battle/units/IndividualSeeker.h"

#include "battle/flow/BattleDataManager.h"
#include "battle/flow/BattleObjectManager.h"
#include "battle/units/IndividualAttack.h"
#include "battle/units/IndividualAttribute.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

QV_REGISTER_TYPE(IndividualSeeker, engine::Component);

void IndividualSeeker::Awake() {
    attribute = GetComponent<IndividualAttribute>();
    if (!attribute) engine::Log::Error("初始化失败：无法找到单位的基础属性脚本");
}

// Needs the attribute taken in Awake. A side other than Red keeps the first two settings.
void IndividualSeeker::InitSeeker() {
    currentSeekerType = SeekerType::ClosestTarget;
    SeekerSwitch = true;
    if (attribute->CurrentBattleArray != BattleArray::Red) return;
    SeekerSwitch = false;
    currentSeekerType = SeekerType::RandomTarget;
}

IndividualAttribute* IndividualSeeker::GetTarget() {
    if (!SeekerSwitch) {
        ClearMuzzle();
        return nullptr;
    }
    return currentSeekerType == SeekerType::RandomTarget ? GetRandomTarget() : GetClosestTarget();
}

IndividualAttribute* IndividualSeeker::GetClosestTarget() {
    const std::vector<engine::Collider*> hits =
        engine::Physics::OverlapSphere(transform().position(), attribute->CurrentAtkDistance(),
                                       engine::LayerMask::GetMask({"Enemy"}));
    std::vector<IndividualAttribute*> targets;
    targets.reserve(hits.size());
    for (const engine::Collider* hit : hits) {
        // A collider on a child without the unit's attribute is no target.
        if (auto* target = hit->gameObject().GetComponent<IndividualAttribute>()) {
            targets.push_back(target);
        }
    }
    IndividualAttribute* closest = FindCloseTarget(targets);
    // Stored even when null, so an empty sweep also drops the previous target.
    currentTarget = closest;
    return closest;
}

IndividualAttribute* IndividualSeeker::GetRandomTarget() {
    // A held target is returned without a distance check, so it is kept however far it moves.
    if (currentTarget) return currentTarget.get();
    const BattleObjectManager* objects = BattleObjectManager::TryGet();
    if (!objects) return nullptr;
    const std::vector<IndividualAttribute*> opponents =
        objects->GetSoldier(BattleDataManager::GetOpposeBattleArray(attribute->CurrentBattleArray));
    // currentTarget stays empty here, so the next call asks the manager again.
    if (opponents.empty()) return nullptr;
    currentTarget = opponents.front();
    return opponents.front();
}

IndividualAttribute* IndividualSeeker::FindCloseTarget(
    const std::vector<IndividualAttribute*>& targets) {
    if (targets.empty()) {
        ClearMuzzle();
        return nullptr;
    }
    IndividualAttribute* closest = nullptr;
    float closestGap = engine::Mathf::Infinity;
    for (IndividualAttribute* target : targets) {
        const float gap =
            BattleDataManager::FindDistanceToTarget(attribute.get(), target, engine::Vector3::zero);
        // The strict comparison keeps the first of equal gaps: with gaps 4, 2, 2 the second unit
        // wins. Starting from infinity lets the first finite gap in.
        if (gap < closestGap) {
            closestGap = gap;
            closest = target;
        }
    }
    return closest;
}

void IndividualSeeker::ClearMuzzle() const {
    if (auto* attack = GetComponent<IndividualAttack>()) attack->ClearEffect();
}
