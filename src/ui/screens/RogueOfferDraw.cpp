/*
 * Draws one soldier or one buff per call, so a caller builds a set of offers by calling again with
 * the same lists. RandomBuff reads the earlier draws back from allBuff, narrows a local candidate
 * list filter by filter and picks from what remains. RandomSoldier takes the drawn kind out of the
 * unlocked list instead. Nothing is kept here between calls: the lists passed in carry the state.
 */
#include "ui/screens/RogueOfferDraw.h"

#include <algorithm>

#include "core/data/BuffConfigModel.h"
#include "core/data/PlayerModel.h"
#include "core/services/GameTools.h"

namespace {
constexpr size_t kOfferCount = 3;
constexpr int32_t kHealBuffType = 1;
constexpr int32_t kShieldBuffType = 6;
constexpr int32_t kGoldBuffType = 7;

// A random index of a list of `count` entries.
size_t RandomIndex(size_t count) {
    // Needs a count above zero, since the result is used as an index unchecked; callers rule out
    // an empty list first.
    return static_cast<size_t>(GameTools::GetRandomNum(0, static_cast<int32_t>(count)));
}
}  // namespace

std::shared_ptr<SoldierModel> RogueOfferDraw::RandomSoldier(
    SoldierCtr::SoldierList& unlockSoldiers, const SoldierCtr::SoldierList& lockSoldiers,
    bool wantLocked) {
    if (wantLocked && !lockSoldiers.empty()) return lockSoldiers[RandomIndex(lockSoldiers.size())];
    if (unlockSoldiers.empty()) return nullptr;
    const auto at =
        unlockSoldiers.begin() + static_cast<std::ptrdiff_t>(RandomIndex(unlockSoldiers.size()));
    // The pointer is copied out first because erase destroys the list's element and invalidates
    // the iterator.
    std::shared_ptr<SoldierModel> soldier = *at;
    unlockSoldiers.erase(at);
    return soldier;
}

void RogueOfferDraw::RandomBuff(std::vector<Table_Buff>& allBuff,
                                const std::vector<int32_t>& quaSet, bool isShop,
                                const PlayerModel& player) {
    if (allBuff.size() >= kOfferCount) return;
    std::vector<Table_Buff> candidates = BuffConfigModel::Instance().GetBuffCfgByQua(quaSet);
    std::erase_if(candidates, [&allBuff](const Table_Buff& candidate) {
        return std::any_of(allBuff.begin(), allBuff.end(), [&candidate](const Table_Buff& offer) {
            return offer.Id() == candidate.Id();
        });
    });
    // Only the third draw can need this, as the list is capped at three: held types 2 and 2 drop
    // the type 2 candidates, held types 2 and 4 drop none.
    if (allBuff.size() == 2 && allBuff[0].BuffType() == allBuff[1].BuffType()) {
        RemoveCertainTypeBuffList(candidates, allBuff[0].BuffType());
    }
    if (player.GetCurBattleHp() >= player.GetChaInfo().hp) {
        RemoveCertainTypeBuffList(candidates, kHealBuffType);
    }
    if (player.GetCurBattleBuffList().contains(kTeamShieldBuffId)) {
        RemoveCertainTypeBuffList(candidates, kShieldBuffType);
    }
    if (isShop) RemoveCertainTypeBuffList(candidates, kGoldBuffType);
    // The filters together can leave no row, and allBuff then stays shorter than three.
    if (candidates.empty()) return;
    allBuff.push_back(candidates[RandomIndex(candidates.size())]);
}

void RogueOfferDraw::RemoveCertainTypeBuffList(std::vector<Table_Buff>& buffs, int32_t buffType) {
    std::erase_if(buffs,
                  [buffType](const Table_Buff& buff) { return buff.BuffType() == buffType; });
}

void RogueOfferDraw::SortByQuality(std::vector<Table_Buff>& buffs) {
    // Stable, so buffs of equal quality keep their relative order.
    std::stable_sort(buffs.begin(), buffs.end(), [](const Table_Buff& a, const Table_Buff& b) {
        return a.BuffQua() < b.BuffQua();
    });
}
