// SoldierCtr: the player's soldier roster: one SoldierModel per roster kind of Table_Soldier (all
// rows but those of soldierType 4 and the ids 1009, 1012 and 1201), in table order, kept up to
// date when the player's data change (SOLDIERINFO_REFRESH_CERTAIN, SOLDIERINFO_REFRESH_ALL), and
// the roster queries of the windows, the chests and the trial-soldier choice.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/data/PlayerModel.h"
#include "core/data/SoldierModel.h"
#include "core/data/Table_Soldier.h"
#include "core/services/Singleton.h"
#include "engine/core/TypeInfo.h"
#include "engine/serial/Dictionary.h"

class SoldierCtr : public Singleton<SoldierCtr> {
    QV_ROOT_TYPE(SoldierCtr)

public:
    using SoldierList = std::vector<std::shared_ptr<SoldierModel>>;
    using SoldierMap = engine::serial::Dictionary<int32_t, std::shared_ptr<SoldierModel>>;

    virtual ~SoldierCtr() = default;

    // Once: builds the roster for the current player and starts listening for its changes.
    void Init();
    void InitPlayerSoldierInfo();
    void AddListeners();

    // The roster model of `id`, or null (logged).
    std::shared_ptr<SoldierModel> GetSoldierModelById(int32_t id) const;
    SoldierMap GetAllSoldierModel() const { return curSoldierDic; }
    // The Table_Soldier row of `id`, in or out of the roster, or null.
    std::shared_ptr<Table_Soldier> GetSoldierCfgById(int32_t id) const;
    // The first roster soldier whose chips are item `chipId`, or null.
    std::shared_ptr<SoldierModel> GetSoldierBasicInfoByChip(int32_t chipId) const;
    // Roster soldiers of a 0-based quality, in roster order.
    SoldierList GetSoldierBasicInfoByQua(int32_t qua) const;
    // The soldiers of each listed quality, quality by quality.
    SoldierList GetTgtQuaSoldiers(const std::vector<int32_t>& quaList) const;
    SoldierList GetUnlockSoldiers() const;
    // Soldiers of the premium unlock type; only the locked ones with `lockOnly`.
    SoldierList GetAllPremiumSoldier(bool lockOnly) const;
    // Locked soldiers; the premium ones only with `containPremium`.
    SoldierList GetAllLockSoldier(bool containPremium) const;
    bool isAllPremiumSoldierUnlock() const;
    bool isAllSoldierUnlock() const;

    void RefreshCertainSoldier(int32_t id);
    void RefreshAllSoldiers();

    // Whether a Table_Soldier row belongs to the roster.
    static bool InRoster(const Table_Soldier& row);

private:
    template <class Keep>
    SoldierList Select(Keep keep) const;
    using Levels = engine::serial::Dictionary<int32_t, int32_t>;
    Levels PlayerLvls() const;
    // The player's level for a soldier (1 for one it has no level for).
    static int32_t LvlOf(const Levels& levels, int32_t id);

    SoldierMap curSoldierDic;
    std::vector<std::shared_ptr<Table_Soldier>> soldierCfg;
    std::shared_ptr<PlayerModel> curPlayer;
    bool isInit = false;
};
