// SoldierModel: the run-time view of one soldier kind for the player: the fixed values of its
// Table_Soldier row, the attack values and upgrade costs at the player's level for it, and
// whether it is unlocked. Every refresh broadcasts SOLDIERICON_REFRESH_BASICINFO with the model
// (a pointer that stays valid for the whole run: SoldierCtr keeps its models).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/Table_Soldier.h"

class SoldierModel {
public:
    static constexpr int32_t kPremiumUnlockType = 16;

    SoldierModel(const Table_Soldier& curSoldierCfg, int32_t curSoldierLvl);

    // Takes the level: its attack values and costs, then the unlock state.
    void RefreshSoldierData(const Table_Soldier& curSoldierCfg, int32_t curSoldierLvl, bool init);

    int32_t Id() const { return id; }
    const std::string& Name() const { return name; }
    int32_t SoldierType() const { return soldierType; }
    int32_t Quality() const { return quality; }
    int32_t UnlockType() const { return unlockType; }
    const std::vector<int32_t>& UnlockNum() const { return unlockNum; }
    int32_t AtkDistance() const { return atkDistance; }
    float AtkRange() const { return atkRange; }
    int32_t ChipId() const { return chipId; }
    const std::string& Desc() const { return desc; }
    int32_t MaxLvl() const { return maxLvl; }
    int32_t Lvl() const { return lvl; }
    float OldAtkSpd() const { return oldAtkSpd; }
    float AtkSpd() const { return atkSpd; }
    float OldAtk() const { return oldAtk; }
    float Atk() const { return atk; }
    bool OldUnlockStatus() const { return oldUnlockStatus; }
    bool UnlockStatus() const { return unlockStatus; }
    int32_t CurNeedGold() const { return curNeedGold; }
    int32_t CurNeedChips() const { return curNeedChips; }
    bool IsPremium() const { return unlockType == kPremiumUnlockType; }

private:
    void InitSoldierData(const Table_Soldier& curSoldierCfg);
    // The values at 0-based level `configLvl`; past the last level only the costs drop to 0.
    void SoldierBasicRefresh(const Table_Soldier& curSoldierCfg, int32_t configLvl);
    void SoldierStatusCheck(bool init);

    int32_t id = 0;
    std::string name;
    int32_t soldierType = 0;
    int32_t quality = 0;  // 0-based
    int32_t unlockType = 0;
    std::vector<int32_t> unlockNum;
    int32_t atkDistance = 0;
    float atkRange = 0;
    int32_t chipId = 0;
    std::string desc;
    int32_t maxLvl = 0;
    int32_t lvl = 0;
    float oldAtkSpd = 0;
    float atkSpd = 0;
    float oldAtk = 0;
    float atk = 0;
    bool oldUnlockStatus = false;
    bool unlockStatus = false;
    int32_t curNeedGold = 0;
    int32_t curNeedChips = 0;
};
