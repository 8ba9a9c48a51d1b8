/*
 * Copies the fixed columns of a row once, then recomputes level values and unlock state on each
 * refresh. Attack, attack speed and unlock state keep their previous value beside the new one, so
 * a listener can compare them. The broadcast comes last, when all of these are up to date.
 */
#include "core/data/SoldierModel.h"

#include "core/data/ConditionManager.h"
#include "core/data/L.h"
#include "core/data/PlayerCtr.h"
#include "core/services/EventCenter.h"

namespace {
// Entry `index` of a per-level column, 0 where the column is shorter.
template <class T>
T AtLevel(const std::vector<T>& column, int32_t index) {
    return index >= 0 && static_cast<size_t>(index) < column.size()
               ? column[static_cast<size_t>(index)]
               : T{};
}
}  // namespace

// The fixed values must come first: the refresh uses maxLvl, unlockType and unlockNum.
SoldierModel::SoldierModel(const Table_Soldier& curSoldierCfg, int32_t curSoldierLvl) {
    InitSoldierData(curSoldierCfg);
    RefreshSoldierData(curSoldierCfg, curSoldierLvl, true);
}

void SoldierModel::InitSoldierData(const Table_Soldier& curSoldierCfg) {
    id = curSoldierCfg.id;
    name = L::G(curSoldierCfg.name);
    soldierType = curSoldierCfg.soldierType;
    // The table counts qualities from 1, the model from 0: 3 becomes 2.
    quality = curSoldierCfg.quality - 1;
    unlockType = curSoldierCfg.unlockType;
    unlockNum = curSoldierCfg.unlockNum;
    atkDistance = curSoldierCfg.atkDistance;
    atkRange = curSoldierCfg.atkRange;
    chipId = curSoldierCfg.chipId;
    desc = L::G(curSoldierCfg.desc);
    // The length of the attack speed column sets the number of levels; shorter columns read as 0
    // through AtLevel.
    maxLvl = static_cast<int32_t>(curSoldierCfg.atkSpd.size());
}

void SoldierModel::RefreshSoldierData(const Table_Soldier& curSoldierCfg, int32_t curSoldierLvl,
                                      bool init) {
    lvl = curSoldierLvl;
    SoldierBasicRefresh(curSoldierCfg, curSoldierLvl - 1);
    SoldierStatusCheck(init);
    EventCenter::Broadcast(GameEventType::SOLDIERICON_REFRESH_BASICINFO, {}, this);
}

// With maxLvl 10, level 12 arrives as configLvl 11, so the attack comes from index 9 and both
// costs are 0. Level 10 arrives as 9 and still reads its costs from the columns.
void SoldierModel::SoldierBasicRefresh(const Table_Soldier& curSoldierCfg, int32_t configLvl) {
    // A level past the table (which shrank since the save) keeps the last level's attack.
    const int32_t statLvl = configLvl + 1 > maxLvl ? maxLvl - 1 : configLvl;
    oldAtk = atk;
    atk = AtLevel(curSoldierCfg.atk, statLvl);
    oldAtkSpd = atkSpd;
    atkSpd = AtLevel(curSoldierCfg.atkSpd, statLvl);
    if (configLvl + 1 > maxLvl) {
        curNeedChips = 0;
        curNeedGold = 0;
        return;
    }
    curNeedChips = AtLevel(curSoldierCfg.lvlupChip, configLvl);
    curNeedGold = AtLevel(curSoldierCfg.lvlupGold, configLvl);
}

void SoldierModel::SoldierStatusCheck(bool init) {
    bool unlocked = false;
    if (IsPremium()) {
        const auto player = PlayerCtr::Instance().GetCurPlayerInfo();
        // The empty check protects front(); without a player or a required count the soldier stays
        // locked.
        unlocked = player && !unlockNum.empty() &&
                   player->GetPremiumSoldierWatchCount(id) >= unlockNum.front();
    } else if (unlockNum.size() == 1) {
        unlocked = ConditionManager::Instance().ConditionJudge(unlockType, unlockNum.front());
    } else {
        unlocked = ConditionManager::Instance().ConditionJudge(unlockType, unlockNum);
    }
    // On the first check both states are equal, so a soldier that starts unlocked does not look
    // newly unlocked.
    oldUnlockStatus = init ? unlocked : unlockStatus;
    unlockStatus = unlocked;
}
