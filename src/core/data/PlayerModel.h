// PlayerModel: the saved state of the player: currencies, perk and soldier levels, chips, reward
// chests, chapter and level, settings, ad and daily counters, once-only analytics marks and the
// state of the running battle. Every change goes through these methods, most of which broadcast
// an event so that windows refresh; getters of collections hand out copies. PlayerCtr owns the
// records, GameSave writes them with their 39 fields in declaration order.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/ItemModel.h"
#include "core/data/LanguageMode.h"
#include "core/data/ResourcesType.h"
#include "core/data/RewardChestInfo.h"
#include "engine/serial/Dictionary.h"
#include "engine/serial/List.h"
#include "engine/serial/Reflection.h"

// The language is saved as a plain 32-bit integer under this name.
QV_SERIAL_ENUM(LanguageMode, "LanguageMode");

class PlayerModel {
public:
    template <class K, class V>
    using Dictionary = engine::serial::Dictionary<K, V>;
    template <class T>
    using List = engine::serial::List<T>;
    using ChestList = std::vector<std::shared_ptr<RewardChestInfo>>;

    struct BasicPlayerInfo {
        int32_t id = 0;
        std::string name;
        int32_t gold = 0;
        int32_t diamond = 0;
    };
    struct PlayerChaInfo {
        int32_t lvl = 0;
        float atk = 0;
        float hp = 0;
        float fireRate = 0;
        float moveSpd = 0;
        int32_t rank = 0;
    };

    static constexpr int32_t kNewPlayerGold = 1800;
    static constexpr int32_t kPerkCount = 5;
    static constexpr int32_t kChestSlots = 4;
    // Lucky upgrades exist for these soldier levels; a first query starts a wait of this length.
    static constexpr int32_t kLuckyFirstLvl = 3;
    static constexpr int32_t kLuckyLastLvl = 15;
    static constexpr int64_t kLuckyWaitSeconds = 180;
    // A premium trial soldier leaves once the level is more than this past the one it joined on.
    static constexpr int32_t kTrialLevels = 4;
    // The levels on which the battle offers an ad-trial soldier.
    static constexpr int32_t kAdTrialLevels[] = {1, 6, 11, 16, 21};

    // Where floating tips go (Tips::ShowFloatTips once the window framework stands); tests record
    // them. Empty: the tip is only logged.
    static inline std::function<void(const std::string&)> floatTips;

    // For loading: every field zero or empty, the fixed-size arrays at their new-player values.
    PlayerModel() = default;
    // A new player's identity and purse; InitNewPlayer gives it the rest of its values.
    PlayerModel(int32_t playerId, std::string playerName);

    // The new-player values of every field but the identity and purse, from the configuration.
    void InitNewPlayer();
    // Repairs what an older or edited save can hold (short fixed arrays, soldiers the
    // configuration added, chests in impossible slots, a chapter outside the table), logging each
    // repair, so that no getter reads out of range.
    void NormalizeSavedData();

    // Getters.
    BasicPlayerInfo GetBasicInfo() const;
    PlayerChaInfo GetChaInfo() const;
    std::vector<int32_t> GetPerkList() const;
    Dictionary<int32_t, int32_t> GetSoldierLvls() const;
    // A new list holding the player's chest objects.
    ChestList GetAllChestInfo() const;
    Dictionary<int32_t, int32_t> GetCurBattleBuffList() const;
    Dictionary<int32_t, int32_t> GetCurBattleSquadList() const;
    int32_t GetItemNum(int32_t id) const;
    void GetVolumeInfo(int32_t& musicVal, int32_t& soundVal) const;
    int32_t GetCurChap() const { return curChap; }
    int32_t GetCurLvl() const { return curLvl; }
    int64_t GetCurOnlineStamp() const { return curOnlineStamp; }
    int32_t GetCurSingleResultWatchAdCount() const { return watchSingleResultAdCount; }
    bool GetHasGuanZhu() const { return hasGuanZhu; }
    int32_t GetCurDayFloatRwdTimes() const { return floatRwdTimes; }
    float GetCurBattleHp() const { return battleHp; }
    int32_t GetCurBattleGold() const { return battleGold; }
    int32_t GetCurBattleKillNum() const { return battlekillNum; }
    // Always Simplified Chinese: any other stored language is replaced by it.
    LanguageMode GetCurLanguage();
    int32_t GetCurOpenChestNum() const { return curOpenChest ? 1 : 0; }
    // The chest in slot `id` (the object itself), or null.
    std::shared_ptr<RewardChestInfo> GetChestInfoByIndex(int32_t id) const;
    // The instant-open way of the chest's slot: -1 none, else 0 or 1; -1 (logged) for a chest the
    // player does not hold.
    int32_t GetInstChestOpenWay(const std::shared_ptr<RewardChestInfo>& curChest) const;
    // Ad watches counted towards a premium soldier; a soldier not counted yet is stored with 0.
    int32_t GetPremiumSoldierWatchCount(int32_t soldierId);
    int32_t GetCurTestPremiumSoldierId() const { return curTestPreSoldier[0]; }
    bool CanPremiumChooseAgain() const { return curTestPreSoldier[0] == -1; }
    // The target stamp of a soldier's lucky upgrade at `lvl` (3 to 15): the first query stores
    // now + 180 s; -1 for an unknown soldier or (logged) a level outside 3 to 15.
    int64_t GetCurLvlLuckyTgtStamp(int32_t soldierId, int32_t lvl);
    // Whether the once-only analytics event was sent; a name not stored yet is stored as false.
    bool EventSendBefore(const std::string& eventName);
    // The player was created today (local time).
    bool IsFirstDayLoginIn() const;

    // Currencies, perks, items and soldiers.
    void AddRes(ResourcesType resourcesType, int32_t num, bool doAnime = false,
                bool wearyForce = false);
    bool ConsumeRes(ResourcesType resourcesType, int32_t num, bool checkOnly);
    void RefreshPerkList(int32_t perkIdx);
    void RefreshChaInfo(int32_t perkIdx);
    void AquireItems(const ItemModel& itemModel);
    bool UseItems(int32_t id, int32_t num, bool checkOnly, bool sendInfo);
    void SoldierChipRefresh(int32_t chipId);
    void UpgradeSoldierLvl(int32_t id);
    void AddPremiumSoldierWatchCount(int32_t soldierId);
    void RefreshCurUsingTestPreSoldierId(bool add, int32_t soldierId);

    // Chest slots. AddChestInfo answers true when the slots are full (nothing is added).
    bool AddChestInfo(int32_t type);
    void BeginOpenChest(int32_t idx);
    void OpenChest(int32_t index);
    void OpenChestDirectly(int32_t index);
    void RefreshOpeningChestNum(const std::shared_ptr<RewardChestInfo>& newInfo, bool add);
    void AddChestInstOpenWay(const std::shared_ptr<RewardChestInfo>& curChestInfo);

    // Small counters and settings.
    void HasGuanZhu();
    void RefreshCurSingleResultWatchAdCount();
    void RefreCurDayFloatRwdTimes();
    void InitCurDayData();
    void RefreshCurOnlineStamp();
    void RefreshMusic(int32_t newVal) { musicVolume = newVal; }
    void RefreshSound(int32_t newVal) { soundVolume = newVal; }
    void RefreshLanguage(LanguageMode newLan) { curLanguage = newLan; }
    void RefreshEventSend(const std::string& eventName);

    // The battle run.
    void RefreshCurLvl();
    void InitBattleInfo();
    void JudgeTestSoldierUnload();
    void RefreshBattleBuffList(int32_t buffId, bool remove);
    void RefreshBattleHp(float deltaHp, bool tofull);
    void BattleHp2Full() { RefreshBattleHp(0, true); }
    void RefreshBattleSquadList(int32_t newSoldier);
    void ReduceBattleSquadList(int32_t soldierId);
    void RefreshKillNum(int32_t num) { battlekillNum += num; }
    void RefreshBattleGold(int32_t num) { battleGold += num; }
    // The soldier offered as an ad trial on this battle level (chosen once per level), or -1.
    int32_t GetCurBattleTestAdSoldier(int32_t curBattleLvl);
    // The squad's maximum health: hp raised by every stored maximum-health buff.
    float BattleMaxHp() const;

private:
    QV_SERIAL_FRIEND(PlayerModel);

    void ShowTip(const std::string& text) const;
    // The chest of `chests` that is `chest` itself, or end.
    ChestList::const_iterator FindChest(const std::shared_ptr<RewardChestInfo>& chest) const;
    // Removes the chest of slot `pos` and clears curOpenChest when it sits in that slot.
    void RemoveChest(int32_t pos);
    // The player's last level index in the current chapter.
    int32_t LastLvlOfChap() const;
    // Gives every configured soldier a level and lucky-upgrade stamps it lacks.
    void AddMissingSoldiers();
    void NormalizeChests();

    int32_t musicVolume = 0;
    int32_t soundVolume = 0;
    LanguageMode curLanguage = LanguageMode::English;
    int32_t id = 0;
    std::string userId;
    std::string name;
    int32_t gold = 0;
    int32_t diamond = 0;
    int32_t lvl = 0;  // perk upgrades done
    float atk = 0;
    float hp = 0;
    float fireRate = 0;
    float moveSpd = 0;
    int32_t rank = 0;
    List<int32_t> perk{0, 0, 0, 0, 0};   // level of each perk: hp, fireRate, atk, moveSpd, rank
    Dictionary<int32_t, int32_t> items;  // owned chips by item id
    List<std::shared_ptr<RewardChestInfo>> rwdChests;     // sorted by slot
    std::vector<int32_t> rwdInstOpenWay{-1, -1, -1, -1};  // per slot: -1 none, else 0 or 1
    std::shared_ptr<RewardChestInfo> curOpenChest;        // one of rwdChests, or null
    int32_t curChap = 0;                                  // 1-based
    int32_t curLvl = 0;                                   // 0-based
    int64_t curOnlineStamp = 0;
    int32_t watchSingleResultAdCount = 0;  // cycles 0 to 5
    bool hasGuanZhu = false;
    int32_t floatRwdTimes = 0;
    Dictionary<int32_t, int32_t> soldierLvls;
    Dictionary<int32_t, int32_t> premiumSoldierWatchCount;
    // The premium trial: soldier id (-1 none), chapter and level it joined on.
    std::vector<int32_t> curTestPreSoldier{-1, 0, 0};
    Dictionary<int32_t, Dictionary<int32_t, int64_t>> luckyUpgradeCD;
    List<int32_t> possessOutfit;
    int32_t curOutfit = 0;
    Dictionary<int32_t, int32_t> battleBuffList;   // buff id -> count (team shield: 0/1 flag)
    Dictionary<int32_t, int32_t> battleSquadList;  // soldier id -> count
    float battleHp = 0;
    int32_t battlekillNum = 0;
    int32_t battleGold = 0;
    // The ad-trial soldier: the level it was chosen for and its id (-1 none).
    std::vector<int32_t> battleAdTestSoldierId{2, -1};
    Dictionary<std::string, bool> eventRec;
    int64_t firstLoginStamp = 0;
};
// Every member may be missing from an older save: it then keeps its zero value until
// NormalizeSavedData repairs it.
QV_SERIAL_CLASS(PlayerModel, "PlayerModel", (musicVolume, Optional), (soundVolume, Optional),
                (curLanguage, Optional), (id, Optional), (userId, Optional), (name, Optional),
                (gold, Optional), (diamond, Optional), (lvl, Optional), (atk, Optional),
                (hp, Optional), (fireRate, Optional), (moveSpd, Optional), (rank, Optional),
                (perk, Optional), (items, Optional), (rwdChests, Optional),
                (rwdInstOpenWay, Optional), (curOpenChest, Optional), (curChap, Optional),
                (curLvl, Optional), (curOnlineStamp, Optional),
                (watchSingleResultAdCount, Optional), (hasGuanZhu, Optional),
                (floatRwdTimes, Optional), (soldierLvls, Optional),
                (premiumSoldierWatchCount, Optional), (curTestPreSoldier, Optional),
                (luckyUpgradeCD, Optional), (possessOutfit, Optional), (curOutfit, Optional),
                (battleBuffList, Optional), (battleSquadList, Optional), (battleHp, Optional),
                (battlekillNum, Optional), (battleGold, Optional),
                (battleAdTestSoldierId, Optional), (eventRec, Optional),
                (firstLoginStamp, Optional));
