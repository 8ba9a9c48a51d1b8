/*
 * Brings the player's units into a level. InitArea moves the control point, creates the leader and
 * the sorted soldiers in their formation slots, applies the saved buffs and then syncs the health
 * carrier. The order matters: slots need the final head count, and the sync comes after the buffs
 * and any airmen they add.
 */
#include "battle/map/SpawnArea.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "battle/flow/BattleDataManager.h"
#include "battle/flow/BattleObjectManager.h"
#include "battle/units/IndividualAttribute.h"
#include "core/data/PlayerCtr.h"
#include "core/data/SoldierCtr.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

QV_REGISTER_TYPE(SpawnArea, engine::Component);

namespace {

constexpr int32_t kRankedLikeLeader = 1201;

int32_t AttackDistance(int32_t kind) {
    // Kind 1201 is ranked by the attack distance of the Double leader's kind, not by its own. A
    // kind without a model counts as distance 0 and so sorts to the front.
    const int32_t ranked = kind == kRankedLikeLeader ? SpawnArea::kDoubleLeaderId : kind;
    const std::shared_ptr<SoldierModel> model = SoldierCtr::Instance().GetSoldierModelById(ranked);
    return model ? model->AtkDistance() : 0;
}

}  // namespace

std::vector<int32_t> SpawnArea::SortSoldier(
    const engine::serial::Dictionary<int32_t, int32_t>& dic) {
    std::vector<std::pair<int32_t, int32_t>> ranked;
    for (const auto& [kind, count] : dic) {
        const int32_t distance = AttackDistance(kind);
        // One entry per soldier: a count of 3 adds three, zero or less adds none.
        for (int32_t i = 0; i < count; ++i) ranked.emplace_back(distance, kind);
    }
    // Shortest attack distance first, which gives those soldiers the lowest slots. Being stable,
    // the sort keeps kinds of equal distance in dictionary order, so soldiers of one kind stay
    // together.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<int32_t> kinds;
    kinds.reserve(ranked.size());
    for (const auto& entry : ranked) kinds.push_back(entry.second);
    return kinds;
}

void SpawnArea::InitArea() {
    BattleDataManager& data = BattleDataManager::Instance();
    BattleObjectManager& objects = BattleObjectManager::Instance();
    const engine::Vector3 spawn = transform().position();
    if (engine::Transform* controlPoint = objects.ControlPoint()) controlPoint->SetPosition(spawn);

    const bool isDouble = data.CurrentGamePlayMode == GamePlayMode::Double;
    auto squad = PlayerCtr::Instance().GetCurPlayerInfo()->GetCurBattleSquadList();
    // Double starts with the leader alone: the empty list makes count 1 and the soldier loop idle.
    if (isDouble) squad.clear();
    const std::vector<int32_t> soldiers = SortSoldier(squad);
    // The leader and every carried soldier; a negative saved count adds nobody.
    const auto count = static_cast<int32_t>(soldiers.size()) + 1;

    // Slot 0 is the leader's and carried soldier i takes slot i + 1; with three soldiers, count is
    // 4 and they fill slots 1 to 3.
    const engine::Vector3 leaderSlot = BattleDataManager::GetSoldierOffset(0, count);
    if (IndividualAttribute* leader =
            objects.CreateSolider(isDouble ? kDoubleLeaderId : BattleObjectManager::kHeroId,
                                  nullptr, spawn + leaderSlot, BattleArray::Blue)) {
        leader->RefurbishOffset(leaderSlot);
    }
    for (int32_t i = 0; i < static_cast<int32_t>(soldiers.size()); ++i) {
        IndividualAttribute* unit = objects.CreateSolider(soldiers[static_cast<size_t>(i)], nullptr,
                                                          spawn, BattleArray::Blue);
        if (unit) unit->RefurbishOffset(BattleDataManager::GetSoldierOffset(i + 1, count));
    }

    if (!isDouble) ApplySavedBuffs();
    if (engine::Transform* controlPoint = objects.ControlPoint()) {
        if (auto* carrier = controlPoint->gameObject().GetComponent<IndividualAttribute>()) {
            carrier->SynCurrentHp();
        }
    }
    if (data.CurrentDiff != 0) ShowHelicopter();
}

void SpawnArea::ApplySavedBuffs() {
    BattleDataManager& data = BattleDataManager::Instance();
    BattleObjectManager& objects = BattleObjectManager::Instance();
    for (const auto& [buffId, count] :
         PlayerCtr::Instance().GetCurPlayerInfo()->GetCurBattleBuffList()) {
        for (int32_t i = 0; i < count; ++i) {
            // This buff adds a soldier per count instead of changing attributes. InitArea's head
            // count did not include him, hence the RefurbishOffset call after each one. An id
            // without buff data is skipped.
            if (buffId == kAirmanBuffId) {
                engine::Transform* controlPoint = objects.ControlPoint();
                objects.CreateSolider(
                    IndividualAttribute::kAirmanId, nullptr,
                    controlPoint ? controlPoint->position() : transform().position(),
                    BattleArray::Blue);
                objects.RefurbishOffset();
            } else if (const std::optional<BuffData> buff = data.GetBuffDataById(buffId)) {
                objects.AddBuffToAllSoldier(*buff);
            }
        }
    }
}

void SpawnArea::ShowHelicopter() {
    // Parented to this area instead of ObstacleRoot, so a zero offset puts it at the spawn point.
    engine::GameObject* helicopter = BattleObjectManager::Instance().CreateObstacle(
        "Helicopter", &transform(), engine::Vector3::zero, false);
    if (!helicopter) return;
    if (auto* animator = helicopter->GetComponentInChildren<engine::Animator>()) {
        animator->Play("HelicopterExit");
    }
}
