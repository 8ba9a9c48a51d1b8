/*
 * Holds the player's saved state and changes it in place: a method checks its arguments, updates
 * the fields and then, in most cases, broadcasts so that listeners read values already changed. A
 * record starts either from the constructor followed by InitNewPlayer, or from loaded fields
 * followed by NormalizeSavedData; the fixed-length lists are indexed without further checks
 * afterwards. Stats, chapters and chest limits come from the configuration, which therefore has to
 * be loaded before either path runs. Purse, perks and soldier levels outlast a battle, while the
 * battle fields are reset by InitBattleInfo when a new chapter begins.
 */
#include "core/data/PlayerModel.h"

#include <algorithm>
#include <array>
#include <limits>
#include <nlohmann/json.hpp>

#include "core/data/BuffConfigModel.h"
#include "core/data/ConfigReader.h"
#include "core/data/GlobalConfig.h"
#include "core/data/L.h"
#include "core/data/SoldierCtr.h"
#include "core/services/EventCenter.h"
#include "core/services/GameTools.h"
#include "core/services/NamedBroadcast.h"
#include "core/services/SingletonRegistry.h"
#include "engine/core/TypeInfo.h"
#include "engine/log/Log.h"
#include "platform/ThirdSdkLog.h"

namespace {
// The lambda runs during static initialization, so the callback that empties floatTips is
// registered without a call from elsewhere; the bool exists to give that initializer something to
// fill.
const bool kResetRegistered = [] {
    SingletonRegistry::Register([] { PlayerModel::floatTips = nullptr; });
    return true;
}();

constexpr int32_t kGoldShortText = 1009;
constexpr int32_t kDiamondShortText = 1010;
constexpr int32_t kChipShortText = 1059;
constexpr int32_t kPremiumUnlockType = 16;
constexpr int32_t kGoldBuffAmount = 500;
constexpr int32_t kAirmanSoldierId = 1101;
constexpr int32_t kChapterLastLvl = 24;
// These lists serve twice: InitNewPlayer copies them, and PadTo uses them as the required length
// and the fill values of a saved list. Changing a length here must go with kPerkCount or
// kChestSlots, which bound the indexes.
const std::vector<int32_t> kNewPerk{0, 0, 0, 0, 0};
const std::vector<int32_t> kNewInstOpenWay{-1, -1, -1, -1};
const std::vector<int32_t> kNoTrial{-1, 0, 0};
const std::vector<int32_t> kNoAdTrial{2, -1};

// Unscoped, so the names can be used directly as case labels for the buffType number of a
// configuration row.
enum BuffKind : int32_t {
    kHeal = 1,
    kMaxHp = 2,
    kTeamShield = 6,
    kGold = 7,
    kExtraSoldier = 8,
};

// A borrowed pointer that is null until the configuration is loaded. Callers fetch it anew and
// test it rather than keep it.
const ConfigData* Config() {
    return ConfigReader::configData.get();
}

void Broadcast(GameEventType type) {
    EventCenter::Broadcast(type, {});
}

// Unlike Broadcast, this names SoldierCtr as the target type.
void BroadcastToSoldiers(GameEventType type) {
    EventCenter::Broadcast(type, {&SoldierCtr::StaticType()});
}

// The value of perk row `perkIdx` at `level`, 0 (logged) where the table has none.
float PerkNum(int32_t perkIdx, int32_t level) {
    const ConfigData* config = Config();
    // The row is found by its position in the table, not by an id. Both indexes are tested for
    // being negative before the cast, since a negative number turned into size_t would become a
    // huge one.
    if (config && perkIdx >= 0 && static_cast<size_t>(perkIdx) < config->Table_Perk.size()) {
        const auto& values = config->Table_Perk[static_cast<size_t>(perkIdx)]->perkNum;
        if (level >= 0 && static_cast<size_t>(level) < values.size()) {
            return values[static_cast<size_t>(level)];
        }
    }
    // Also reached when the configuration is not loaded or the row itself is absent, so a stat of
    // 0 together with this message can mean a wrong start-up order.
    engine::Log::Error("PlayerModel: Table_Perk row " + std::to_string(perkIdx) + " has no level " +
                       std::to_string(level));
    return 0;
}

// The base move speed of the constants row; 0 before the configuration is in.
float BaseMove() {
    return Config() && !Config()->Table_Constvar.empty()
               ? Config()->Table_Constvar.front()->baseMove
               : 0.0f;
}

// The move speed at a move-speed perk value: a sum with the base, not a product.
float MoveSpeed(float perkValue) {
    // With a base of 3 and a perk value of 50 the result is 3 + (1 + 0.5) = 4.5; a perk value of 0
    // still gives the base plus 1.
    return static_cast<float>(BaseMove() + (1 + perkValue * 0.01));
}

// Adds without wrapping past the int32 range.
int32_t SaturatedAdd(int32_t value, int32_t delta) {
    // The sum is formed in 64 bits because signed 32-bit overflow is undefined. For example
    // 2147483000 + 1000 is clamped to 2147483647 instead of turning negative.
    const int64_t sum = int64_t{value} + delta;
    return static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// Pads `values` to the length of `defaults` with the defaults' entries; true when it was short.
bool PadTo(std::vector<int32_t>& values, const std::vector<int32_t>& defaults) {
    // Entries already saved are kept and a longer list is not cut: {3, 1} padded against five
    // zeros becomes {3, 1, 0, 0, 0}.
    if (values.size() >= defaults.size()) return false;
    values.insert(values.end(), defaults.begin() + static_cast<std::ptrdiff_t>(values.size()),
                  defaults.end());
    return true;
}

void LogRepair(const std::string& what) {
    engine::Log::Warning("PlayerModel: the saved game was repaired: " + what);
}
}  // namespace

// Sets identity and purse and leaves the other fields at their in-class defaults, so InitNewPlayer
// has to follow before the record is playable. The userId is a random number kept as text and is
// independent of id.
PlayerModel::PlayerModel(int32_t playerId, std::string playerName)
    : id(playerId),
      userId(std::to_string(GameTools::GetRandomNum(1000, 5000))),
      name(std::move(playerName)),
      gold(kNewPlayerGold),
      diamond(0) {}

void PlayerModel::InitNewPlayer() {
    musicVolume = 20;
    soundVolume = 90;
    curLanguage = LanguageMode::SimpChinese;
    lvl = 0;
    // Rows 0 to 4 of the perk table are hp, fireRate, atk, moveSpd and rank. RefreshChaInfo uses
    // the same order, so the two must change together. Level 0 matches the zeros put into perk
    // below.
    hp = PerkNum(0, 0);
    fireRate = PerkNum(1, 0);
    atk = PerkNum(2, 0);
    moveSpd = MoveSpeed(PerkNum(3, 0));
    rank = static_cast<int32_t>(PerkNum(4, 0));
    perk.assign(kNewPerk.begin(), kNewPerk.end());
    items.clear();
    rwdChests.clear();
    rwdInstOpenWay = kNewInstOpenWay;
    curOpenChest = nullptr;
    curChap = 1;
    curLvl = 0;
    curOnlineStamp = GameTools::GetTimeStampBySecond();
    watchSingleResultAdCount = 0;
    hasGuanZhu = false;
    floatRwdTimes = 0;
    soldierLvls.clear();
    premiumSoldierWatchCount.clear();
    curTestPreSoldier = kNoTrial;
    luckyUpgradeCD.clear();
    // Has to come after both dictionaries are cleared, because it fills in what is missing and
    // leaves existing entries alone.
    AddMissingSoldiers();
    possessOutfit.clear();
    curOutfit = 0;
    battleBuffList.clear();
    battleSquadList.clear();
    // Copies hp, so it must stay below the line that reads hp from the perk table.
    battleHp = hp;
    battlekillNum = 0;
    battleGold = 0;
    battleAdTestSoldierId = kNoAdTrial;
    eventRec.clear();
    // Reuses the stamp taken above, so creation time and first online time are the same second.
    firstLoginStamp = curOnlineStamp;
}

// Shared by new players and loaded saves: insert keeps a value that is already there, so running
// it again changes no level and no running wait. Without a configuration it does nothing.
void PlayerModel::AddMissingSoldiers() {
    if (!Config()) return;
    for (const auto& row : Config()->Table_Soldier) {
        soldierLvls.insert(row->id, 1);
        auto& levels = luckyUpgradeCD[row->id];
        for (int32_t level = kLuckyFirstLvl; level <= kLuckyLastLvl; ++level) {
            // -1 marks a wait that has not started; GetCurLvlLuckyTgtStamp replaces it on the
            // first query.
            levels.insert(level, -1);
        }
    }
}

// The order matters: lists are padded before anything indexes them, the chapter is corrected
// before the level because LastLvlOfChap depends on it, and the chests come last. A sound save
// passes through unchanged.
void PlayerModel::NormalizeSavedData() {
    if (PadTo(perk, kNewPerk)) LogRepair("perk was short");
    if (PadTo(rwdInstOpenWay, kNewInstOpenWay)) LogRepair("rwdInstOpenWay was short");
    if (PadTo(curTestPreSoldier, kNoTrial)) LogRepair("curTestPreSoldier was short");
    if (PadTo(battleAdTestSoldierId, kNoAdTrial)) LogRepair("battleAdTestSoldierId was short");

    // At least 1, because std::clamp needs its lower bound not to exceed the upper one. Without a
    // loaded configuration the count is 1 and a saved chapter 3 would be reset to 1, so load the
    // tables first.
    const int32_t chapters =
        Config() ? std::max<int32_t>(1, static_cast<int32_t>(Config()->Table_Chapter.size())) : 1;
    if (curChap < 1 || curChap > chapters) {
        LogRepair("chapter " + std::to_string(curChap) + " is not in the chapter table");
        curChap = std::clamp(curChap, 1, chapters);
    }
    // The range follows from the corrected chapter: in chapter 2 a saved level 30 becomes 24, the
    // last index there.
    if (curLvl < 0 || curLvl > LastLvlOfChap()) {
        LogRepair("level " + std::to_string(curLvl) + " is not in chapter " +
                  std::to_string(curChap));
        curLvl = std::clamp(curLvl, 0, LastLvlOfChap());
    }

    // Comparing sizes before and after shows whether a soldier was added. Lucky-upgrade stamps
    // that were missing are filled in by the same call without a log line.
    const size_t soldiers = soldierLvls.size();
    AddMissingSoldiers();
    if (soldierLvls.size() != soldiers) LogRepair("soldiers of the configuration were missing");
    for (size_t i = 0; i < soldierLvls.size(); ++i) {
        if (soldierLvls.ValueAt(i) >= 1) continue;
        LogRepair("soldier " + std::to_string(soldierLvls.KeyAt(i)) + " had level " +
                  std::to_string(soldierLvls.ValueAt(i)));
        soldierLvls.ValueAt(i) = 1;
    }
    NormalizeChests();
}

// Ensures that each chest has a slot of its own from 0 to 3 and that the list is sorted by slot.
// Chests already in a valid slot keep it; the others are placed afterwards. With saved slots 0, 0
// and 7 the first stays, the second moves to 1 and the third to 2.
void PlayerModel::NormalizeChests() {
    // Null records go first because the loops below dereference each entry.
    const auto dropped = std::erase(rwdChests, nullptr);
    if (dropped > 0) LogRepair("empty chest records were dropped");
    std::shared_ptr<Table_Constvar> constvar =
        Config() && !Config()->Table_Constvar.empty() ? Config()->Table_Constvar.front() : nullptr;
    std::array<bool, kChestSlots> taken{};
    // Collected separately so that the list is not changed while it is being walked, and so that
    // no misplaced chest takes a slot that a later one rightly holds.
    std::vector<std::shared_ptr<RewardChestInfo>> misplaced;
    for (const auto& chest : rwdChests) {
        if (!chest->curCV) {
            chest->curCV = constvar;
            LogRepair("a chest without its constants took the current ones");
        }
        const bool inSlot = chest->pos >= 0 && chest->pos < kChestSlots;
        if (inSlot && !taken[static_cast<size_t>(chest->pos)]) {
            taken[static_cast<size_t>(chest->pos)] = true;
        } else {
            misplaced.push_back(chest);
        }
    }
    for (const auto& chest : misplaced) {
        const auto free = std::find(taken.begin(), taken.end(), false);
        if (free == taken.end()) {
            LogRepair("a chest beyond the " + std::to_string(kChestSlots) + " slots was dropped");
            // `chest` refers to the entry in misplaced, so it stays valid while the same pointer
            // is erased from rwdChests.
            std::erase(rwdChests, chest);
            continue;
        }
        *free = true;
        LogRepair("a chest in slot " + std::to_string(chest->pos) + " moved to slot " +
                  std::to_string(free - taken.begin()));
        chest->pos = static_cast<int32_t>(free - taken.begin());
    }
    std::stable_sort(rwdChests.begin(), rwdChests.end(),
                     [](const auto& a, const auto& b) { return a->pos < b->pos; });
    // Runs once the slots are final. The test is on object identity: an opening chest that is a
    // separate object with equal contents is replaced by the one held in that slot, so later
    // changes reach a single object.
    if (curOpenChest && FindChest(curOpenChest) == rwdChests.end()) {
        const int32_t pos = curOpenChest->pos;
        curOpenChest = GetChestInfoByIndex(pos);
        LogRepair("the opening chest was not one of the chests; it is now " +
                  std::string(curOpenChest ? "the chest of its slot" : "none"));
    }
}

PlayerModel::BasicPlayerInfo PlayerModel::GetBasicInfo() const {
    return {id, name, gold, diamond};
}

PlayerModel::PlayerChaInfo PlayerModel::GetChaInfo() const {
    // The values fill the struct by position, and this order differs from the perk order. Four
    // neighbouring floats would swap without a compile error.
    return {lvl, atk, hp, fireRate, moveSpd, rank};
}

std::vector<int32_t> PlayerModel::GetPerkList() const {
    return {perk.begin(), perk.end()};
}

PlayerModel::Dictionary<int32_t, int32_t> PlayerModel::GetSoldierLvls() const {
    return soldierLvls;
}

PlayerModel::ChestList PlayerModel::GetAllChestInfo() const {
    return {rwdChests.begin(), rwdChests.end()};
}

PlayerModel::Dictionary<int32_t, int32_t> PlayerModel::GetCurBattleBuffList() const {
    return battleBuffList;
}

PlayerModel::Dictionary<int32_t, int32_t> PlayerModel::GetCurBattleSquadList() const {
    return battleSquadList;
}

int32_t PlayerModel::GetItemNum(int32_t itemId) const {
    // Uses find so that asking about an item never owned adds no entry to the save.
    const int32_t* count = items.find(itemId);
    return count ? *count : 0;
}

void PlayerModel::GetVolumeInfo(int32_t& musicVal, int32_t& soundVal) const {
    musicVal = musicVolume;
    soundVal = soundVolume;
}

LanguageMode PlayerModel::GetCurLanguage() {
    curLanguage = LanguageMode::SimpChinese;
    return curLanguage;
}

// Searches by slot number, not by list position: once slot 0 is emptied, the first list entry may
// be the chest of slot 1 or later.
std::shared_ptr<RewardChestInfo> PlayerModel::GetChestInfoByIndex(int32_t slot) const {
    for (const auto& chest : rwdChests) {
        if (chest->pos == slot) return chest;
    }
    return nullptr;
}

PlayerModel::ChestList::const_iterator PlayerModel::FindChest(
    const std::shared_ptr<RewardChestInfo>& chest) const {
    return std::find(rwdChests.begin(), rwdChests.end(), chest);
}

int32_t PlayerModel::GetInstChestOpenWay(const std::shared_ptr<RewardChestInfo>& curChest) const {
    if (!curChest || FindChest(curChest) == rwdChests.end()) {
        engine::Log::Error("并不包含这个宝箱");
        return -1;
    }
    // The membership test above is what makes this index valid, since held chests have slots from
    // 0 to 3.
    return rwdInstOpenWay[static_cast<size_t>(curChest->pos)];
}

int32_t PlayerModel::GetPremiumSoldierWatchCount(int32_t soldierId) {
    return premiumSoldierWatchCount[soldierId];
}

int64_t PlayerModel::GetCurLvlLuckyTgtStamp(int32_t soldierId, int32_t level) {
    auto* levels = luckyUpgradeCD.find(soldierId);
    if (!levels) return -1;
    if (level < kLuckyFirstLvl || level > kLuckyLastLvl) {
        engine::Log::Error("输入了错误的等级");
        return -1;
    }
    // Adds the level if a save lacks it, so the find on the next line cannot return null.
    levels->insert(level, -1);
    int64_t& stamp = *levels->find(level);
    // The target is stored, not recomputed: a first query at second 1000 gives 1180, and a query
    // at second 1100 still gives 1180.
    if (stamp == -1) stamp = GameTools::GetTimeStampBySecond() + kLuckyWaitSeconds;
    return stamp;
}

bool PlayerModel::EventSendBefore(const std::string& eventName) {
    return eventRec[eventName];
}

bool PlayerModel::IsFirstDayLoginIn() const {
    // Compares the creation stamp with today's midnight, so a player created at 23:59 is no longer
    // on the first day two minutes later.
    return firstLoginStamp >= GameTools::GetTodayZeroTime();
}

void PlayerModel::ShowTip(const std::string& text) const {
    if (floatTips) {
        floatTips(text);
    } else {
        engine::Log::Info("Tip: " + text);
    }
}

void PlayerModel::AddRes(ResourcesType resourcesType, int32_t num, bool, bool) {
    // Spending has its own path in ConsumeRes with a balance check; a negative amount here would
    // bypass it.
    if (num < 0) {
        engine::Log::Error("PlayerModel: AddRes of a negative amount " + std::to_string(num) +
                           " is refused");
        return;
    }
    switch (resourcesType) {
        case ResourcesType::Gold:
            // The balance changes before the event goes out, so a listener that reads it sees the
            // new amount. A full purse stays at the int32 maximum.
            gold = SaturatedAdd(gold, num);
            Broadcast(GameEventType::BROADCAST_ALL_GOLDCHANGE);
            return;
        case ResourcesType::Diamond:
            diamond = SaturatedAdd(diamond, num);
            Broadcast(GameEventType::BROADCAST_ALL_DIASTONECHANGE);
            return;
    }
}

// Pays in full or not at all. With checkOnly it just answers, with no tip, deduction or event. A
// balance equal to the price is enough: 1800 gold pays for 1800 and leaves 0.
bool PlayerModel::ConsumeRes(ResourcesType resourcesType, int32_t num, bool checkOnly) {
    if (num < 0) {
        engine::Log::Error("PlayerModel: ConsumeRes of a negative amount " + std::to_string(num) +
                           " is refused");
        return false;
    }
    const bool isGold = resourcesType == ResourcesType::Gold;
    // Other resource values have to be turned away here, because the next line would treat
    // anything that is not gold as diamonds.
    if (!isGold && resourcesType != ResourcesType::Diamond) return false;
    int32_t& balance = isGold ? gold : diamond;
    if (balance < num) {
        if (!checkOnly) ShowTip(L::G(isGold ? kGoldShortText : kDiamondShortText));
        return false;
    }
    if (!checkOnly) {
        balance -= num;
        Broadcast(isGold ? GameEventType::BROADCAST_ALL_GOLDCHANGE
                         : GameEventType::BROADCAST_ALL_DIASTONECHANGE);
    }
    return true;
}

// Raises one perk by a level and charges nothing itself, so the caller handles the price.
void PlayerModel::RefreshPerkList(int32_t perkIdx) {
    if (perkIdx < 0 || perkIdx >= kPerkCount) {
        engine::Log::Error("PlayerModel: there is no perk " + std::to_string(perkIdx));
        return;
    }
    // The highest level is the last index of the first row, applied to every perk; 31 values mean
    // a top level of 30. The rows must therefore be equally long. Without a table it is 0 and no
    // new perk can rise.
    const int32_t maxLevel =
        Config() && !Config()->Table_Perk.empty()
            ? static_cast<int32_t>(Config()->Table_Perk.front()->perkNum.size()) - 1
            : 0;
    int32_t& level = perk[static_cast<size_t>(perkIdx)];
    if (level >= maxLevel) {
        engine::Log::Error("你在升级一个已经到达满级的属性！！！！");
        return;
    }
    // Must come before RefreshChaInfo, which reads the level back from the list.
    ++level;
    ThirdSdkLog::SendEventLogDirectly("Shengji_Zhujiao",
                                      {{"shuxing_id", perkIdx}, {"level", level}});
    RefreshChaInfo(perkIdx);
}

// Recomputes the one stat that belongs to the perk. It also counts an upgrade in lvl, so it is not
// a harmless refresh: a second call for the same perk raises lvl again.
void PlayerModel::RefreshChaInfo(int32_t perkIdx) {
    if (perkIdx < 0 || perkIdx >= kPerkCount) return;
    const int32_t level = perk[static_cast<size_t>(perkIdx)];
    const float value = PerkNum(perkIdx, level);
    switch (perkIdx) {
        case 0:
            hp = value;
            break;
        case 1:
            fireRate = value;
            break;
        case 2:
            atk = value;
            break;
        case 3:
            moveSpd = MoveSpeed(value);
            break;
        // Only perk 4 gets here, because of the range check at the top.
        default:
            rank = static_cast<int32_t>(value);
            break;
    }
    ++lvl;
    Broadcast(GameEventType::BROADCAST_ALL_PERKUPGRADE);
}

// Gold and diamonds go to the purse through AddRes and never into items; soldier chips are counted
// in items. Other item types are ignored.
void PlayerModel::AquireItems(const ItemModel& itemModel) {
    switch (itemModel.CurItemType()) {
        case ItemType::Res:
            if (itemModel.Id() == ItemModel::kGoldId) {
                AddRes(ResourcesType::Gold, itemModel.Num());
            } else if (itemModel.Id() == ItemModel::kDiamondId) {
                AddRes(ResourcesType::Diamond, itemModel.Num());
            }
            return;
        case ItemType::SoldierClip:
            // A chip owned for the first time starts from the 0 that operator[] creates.
            items[itemModel.Id()] = SaturatedAdd(items[itemModel.Id()], itemModel.Num());
            Broadcast(GameEventType::BROADCAST_ALL_SOLDIERCHIPCONSUME);
            SoldierChipRefresh(itemModel.Id());
            return;
        default:
            return;
    }
}

bool PlayerModel::UseItems(int32_t itemId, int32_t num, bool checkOnly, bool sendInfo) {
    if (num < 0) {
        engine::Log::Error("PlayerModel: UseItems of a negative amount " + std::to_string(num) +
                           " is refused");
        return false;
    }
    // A temporary model is built just to learn the type that belongs to this id.
    const bool isChip = ItemModel(itemId, num).CurItemType() == ItemType::SoldierClip;
    int32_t* count = items.find(itemId);
    // An item that was never owned has no entry and fails even for an amount of 0, whereas an
    // entry that has run down to 0 passes for 0.
    if (count && *count >= num) {
        if (checkOnly) return true;
        *count -= num;
        // Events are sent for chips alone, and a caller can hold them back with sendInfo.
        if (sendInfo && isChip) {
            SoldierChipRefresh(itemId);
            Broadcast(GameEventType::BROADCAST_ALL_SOLDIERCHIPCONSUME);
        }
        return true;
    }
    if (!checkOnly && isChip) ShowTip(L::G(kChipShortText));
    return false;
}

// The event carries the id of the soldier the chip belongs to, not the chip id; a chip with no
// soldier sends nothing.
void PlayerModel::SoldierChipRefresh(int32_t chipId) {
    if (const auto soldier = SoldierCtr::Instance().GetSoldierBasicInfoByChip(chipId)) {
        EventCenter::Broadcast(GameEventType::SOLDIERINFO_REFRESH_CERTAIN,
                               {&SoldierCtr::StaticType()}, soldier->Id());
    }
}

// Needs both a soldier model and a stored level, and does nothing if either is missing. It takes
// no chips, so the caller pays through UseItems.
void PlayerModel::UpgradeSoldierLvl(int32_t soldierId) {
    const auto soldier = SoldierCtr::Instance().GetSoldierModelById(soldierId);
    int32_t* level = soldierLvls.find(soldierId);
    if (!soldier || !level) return;
    if (*level >= soldier->MaxLvl()) {
        engine::Log::Error("lvl is max already!!! can't lvlup anymore");
        return;
    }
    ++*level;
    ThirdSdkLog::SendEventLogDirectly("Shengji_Shibing",
                                      {{"Shibing_id", soldierId}, {"level", *level}});
    EventCenter::Broadcast(GameEventType::SOLDIERINFO_REFRESH_CERTAIN, {&SoldierCtr::StaticType()},
                           soldierId);
    Broadcast(GameEventType::BROADCAST_ALL_SOLDIERLVLUP);
}

void PlayerModel::AddPremiumSoldierWatchCount(int32_t soldierId) {
    // Watches are counted only while no trial soldier is active.
    if (!CanPremiumChooseAgain()) {
        engine::Log::Error("现在还不应使用天降神兵功能，检查代码逻辑");
        return;
    }
    const auto row = SoldierCtr::Instance().GetSoldierCfgById(soldierId);
    if (!row || row->unlockType != kPremiumUnlockType) return;
    ++premiumSoldierWatchCount[soldierId];
    EventCenter::Broadcast(GameEventType::SOLDIERINFO_REFRESH_CERTAIN, {&SoldierCtr::StaticType()},
                           soldierId);
}

// Adding during a running trial is ignored, not a replacement. The chapter and level are recorded
// at joining, and the level later decides when the trial ends.
void PlayerModel::RefreshCurUsingTestPreSoldierId(bool add, int32_t soldierId) {
    if (!add) {
        curTestPreSoldier = kNoTrial;
    } else if (CanPremiumChooseAgain()) {
        curTestPreSoldier = {soldierId, curChap, curLvl};
    }
}

bool PlayerModel::AddChestInfo(int32_t type) {
    // Two limits apply, the configured maximum and the four slots. Without a configuration the
    // maximum is 0 and the chest is refused as if the slots were full.
    const int32_t maxChests = Config() && !Config()->Table_Constvar.empty()
                                  ? Config()->Table_Constvar.front()->maxChestNum
                                  : 0;
    if (static_cast<int32_t>(rwdChests.size()) >= maxChests) return true;
    // Takes the lowest free slot: with slots 0 and 2 occupied the new chest goes to 1. It is
    // appended to the list, hence the sort that follows.
    int32_t slot = 0;
    while (slot < kChestSlots && GetChestInfoByIndex(slot)) ++slot;
    if (slot == kChestSlots) return true;
    rwdChests.push_back(std::make_shared<RewardChestInfo>(type, curChap, slot));
    std::stable_sort(rwdChests.begin(), rwdChests.end(),
                     [](const auto& a, const auto& b) { return a->pos < b->pos; });
    Broadcast(GameEventType::TOBATTLEWINDOW_REFRESH_CHESTINFO);
    return false;
}

void PlayerModel::BeginOpenChest(int32_t idx) {
    const auto chest = GetChestInfoByIndex(idx);
    if (!chest) {
        engine::Log::Error("PlayerModel: BeginOpenChest on the empty chest slot " +
                           std::to_string(idx));
        return;
    }
    chest->BeginOpenChest();
    // Keeps the chest that is already recorded as opening; a second one does not displace it.
    if (!curOpenChest) curOpenChest = chest;
}

// Leaves the other chests in their slots, so gaps are normal. The callers hold their own shared
// pointer, which keeps the chest alive until they return.
void PlayerModel::RemoveChest(int32_t pos) {
    std::erase_if(rwdChests, [pos](const auto& chest) { return chest->pos == pos; });
    if (curOpenChest && curOpenChest->pos == pos) curOpenChest = nullptr;
}

void PlayerModel::OpenChest(int32_t index) {
    const auto chest = GetChestInfoByIndex(index);
    if (!chest) {
        engine::Log::Error("PlayerModel: OpenChest on the empty chest slot " +
                           std::to_string(index));
        return;
    }
    // A chest that refuses to open stays in its slot, and no event is sent.
    if (!chest->OpenChest()) return;
    RemoveChest(index);
    Broadcast(GameEventType::TOBATTLEWINDOW_REFRESH_CHESTINFO);
}

void PlayerModel::OpenChestDirectly(int32_t index) {
    const auto chest = GetChestInfoByIndex(index);
    if (!chest) {
        engine::Log::Error("PlayerModel: OpenChestDirectly on the empty chest slot " +
                           std::to_string(index));
        return;
    }
    chest->OpenChestDirectly();
    // Resets the slot's way so that the next chest placed here draws its own. The index is valid
    // because a chest was found in that slot.
    rwdInstOpenWay[static_cast<size_t>(index)] = -1;
    RemoveChest(index);
    Broadcast(GameEventType::TOBATTLEWINDOW_REFRESH_CHESTINFO);
}

// Removal compares slots, not objects, so finishing one chest does not clear the record of
// another.
void PlayerModel::RefreshOpeningChestNum(const std::shared_ptr<RewardChestInfo>& newInfo,
                                         bool add) {
    if (add) {
        if (!curOpenChest) curOpenChest = newInfo;
    } else if (curOpenChest && newInfo && curOpenChest->pos == newInfo->pos) {
        curOpenChest = nullptr;
    }
}

void PlayerModel::AddChestInstOpenWay(const std::shared_ptr<RewardChestInfo>& curChestInfo) {
    if (!curChestInfo || FindChest(curChestInfo) == rwdChests.end()) {
        engine::Log::Error("并不包含这个宝箱");
        return;
    }
    int32_t& way = rwdInstOpenWay[static_cast<size_t>(curChestInfo->pos)];
    // Drawn once per slot and then kept, so asking again cannot change the way.
    if (way == -1) way = GameTools::GetRandomNum(0, 2);
}

void PlayerModel::HasGuanZhu() {
    hasGuanZhu = true;
    Broadcast(GameEventType::TOBATTLEWINDOW_REFRESH_GUANZHU);
}

void PlayerModel::RefreshCurSingleResultWatchAdCount() {
    // Runs 0, 1, 2, 3, 4, 5 and back to 0, six values in all.
    watchSingleResultAdCount = watchSingleResultAdCount < 5 ? watchSingleResultAdCount + 1 : 0;
}

void PlayerModel::RefreCurDayFloatRwdTimes() {
    ++floatRwdTimes;
}

void PlayerModel::InitCurDayData() {
    floatRwdTimes = 0;
}

void PlayerModel::RefreshCurOnlineStamp() {
    curOnlineStamp = GameTools::GetTimeStampBySecond();
}

void PlayerModel::RefreshEventSend(const std::string& eventName) {
    eventRec[eventName] = true;
}

int32_t PlayerModel::LastLvlOfChap() const {
    // The first chapter's level count comes from GlobalConfig and is turned into a 0-based index;
    // the later chapters run from 0 to 24.
    return curChap == 1 ? GlobalConfig::GetFirstChapLvlNum() - 1 : kChapterLastLvl;
}

// Moves on after a won level. Inside a chapter the level rises and the trial may expire; at the
// end the next chapter starts with a fresh battle state, and the last chapter repeats from level
// 0. With 3 chapters, finishing 2 leads to 3, and finishing 3 stays at 3. The analytics call comes
// before the level changes.
void PlayerModel::RefreshCurLvl() {
    ThirdSdkLog::SendEventLogGuanQia("Chenggong_Gk");
    if (curLvl < LastLvlOfChap()) {
        ++curLvl;
        JudgeTestSoldierUnload();
    } else {
        curLvl = 0;
        const auto chapters = Config() ? static_cast<int32_t>(Config()->Table_Chapter.size()) : 0;
        if (curChap < chapters) {
            ++curChap;
            InitBattleInfo();
        } else if (!CanPremiumChooseAgain()) {
            // The last chapter starts over with the run kept; a trial soldier would otherwise
            // never reach the end of its time, so it leaves here.
            ReduceBattleSquadList(curTestPreSoldier[0]);
            curTestPreSoldier = kNoTrial;
        }
    }
    BroadcastToSoldiers(GameEventType::SOLDIERINFO_REFRESH_ALL);
}

// Drops buffs, squad and both trial soldiers, and returns the counters to zero. Since the buff
// list is emptied, hp is the full health of the new run.
void PlayerModel::InitBattleInfo() {
    battleHp = hp;
    battleBuffList.clear();
    battleSquadList.clear();
    battlekillNum = 0;
    battleGold = 0;
    battleAdTestSoldierId = kNoAdTrial;
    curTestPreSoldier = kNoTrial;
}

void PlayerModel::JudgeTestSoldierUnload() {
    // A soldier that joined on level 2 stays through level 6 and leaves at 7, as 7 - 2 = 5 exceeds
    // 4. The difference makes sense only within one chapter, which is why RefreshCurLvl ends the
    // trial itself at a chapter's end.
    if (CanPremiumChooseAgain() || curLvl - curTestPreSoldier[2] <= kTrialLevels) return;
    ReduceBattleSquadList(curTestPreSoldier[0]);
    curTestPreSoldier = kNoTrial;
}

// Applies a picked buff by kind: healing and gold act at once and are not stored, team shield is a
// flag, and the rest are counted in battleBuffList, which is saved. `remove` matters to the team
// shield alone.
void PlayerModel::RefreshBattleBuffList(int32_t buffId, bool remove) {
    const BuffConfigModel& buffs = BuffConfigModel::Instance();
    if (!buffs.buffConfigDic.contains(buffId)) {
        engine::Log::Error("PlayerModel: there is no buff " + std::to_string(buffId) +
                           "; it is ignored");
        return;
    }
    const Table_Buff buff = buffs.GetBuffCfgById(buffId);
    switch (buff.buffType) {
        case kHeal:
            // The share is taken from the base hp, not from the buffed maximum: hp 100 and buffNum
            // 0.3 heal 30.
            RefreshBattleHp(hp * buff.buffNum, false);
            return;
        case kTeamShield: {
            int32_t* flag = battleBuffList.find(buffId);
            if (remove) {
                if (flag) *flag = 0;
                return;
            }
            // A shield that is already up neither stacks nor sends a second event.
            if (flag && *flag > 0) return;
            battleBuffList[buffId] = 1;
            NamedBroadcast::To({"BattleDataManager"}, GameEventType::BUFF_ADD_CHANGE, buffId);
            return;
        }
        case kGold:
            // Goes to the permanent purse, not to battleGold.
            AddRes(ResourcesType::Gold, kGoldBuffAmount);
            return;
        case kExtraSoldier:
            ++battleBuffList[buffId];
            // Here the event carries a soldier id, while the other buff events carry the buff id.
            NamedBroadcast::To({"BattleDataManager"}, GameEventType::SOLDIER_ADD_CHANGE,
                               kAirmanSoldierId);
            return;
        default:
            ++battleBuffList[buffId];
            NamedBroadcast::To({"BattleDataManager"}, GameEventType::BUFF_ADD_CHANGE, buffId);
            // The count must already be raised, because RefreshBattleHp limits health to
            // BattleMaxHp. With hp 100 and buffNum 0.2 the maximum is 120 and full health rises
            // from 100 to 120; in the reverse order it would be cut back to 100.
            if (buff.buffType == kMaxHp) RefreshBattleHp(hp * buff.buffNum, false);
            return;
    }
}

float PlayerModel::BattleMaxHp() const {
    const BuffConfigModel& buffs = BuffConfigModel::Instance();
    float maxHp = hp;
    for (const auto& [buffId, count] : battleBuffList) {
        const auto* row = buffs.buffConfigDic.find(buffId);
        if (row && (*row)->buffType == kMaxHp) {
            // Copies add up on the base hp and do not compound: two buffs of 0.2 on hp 100 give
            // 140, not 144. A saved buff id that the configuration lacks is skipped.
            maxHp += static_cast<float>(count) * hp * (*row)->buffNum;
        }
    }
    return maxHp;
}

// Damage is a negative delta. The result stays between 0 and BattleMaxHp. Filling up overrides the
// delta and returns before the event, so such a caller has to refresh the display by itself.
void PlayerModel::RefreshBattleHp(float deltaHp, bool tofull) {
    battleHp += deltaHp;
    const float maxHp = BattleMaxHp();
    if (tofull) {
        battleHp = std::max(maxHp, 0.0f);
        return;
    }
    battleHp = std::max(std::min(battleHp, maxHp), 0.0f);
    NamedBroadcast::To({"BloodAccount"}, GameEventType::SOLDIER_HP_CHANGE);
}

void PlayerModel::RefreshBattleSquadList(int32_t newSoldier) {
    ++battleSquadList[newSoldier];
    NamedBroadcast::To({"BattleDataManager"}, GameEventType::SOLDIER_ADD_CHANGE, newSoldier);
}

void PlayerModel::ReduceBattleSquadList(int32_t soldierId) {
    int32_t* count = battleSquadList.find(soldierId);
    // Stops at 0 and keeps the entry; no event is sent.
    if (count && *count > 0) --*count;
}

// Offers a soldier only on the listed levels and remembers the choice with the level, so repeated
// calls on one level give the same soldier, even after a reload.
int32_t PlayerModel::GetCurBattleTestAdSoldier(int32_t curBattleLvl) {
    if (std::find(std::begin(kAdTrialLevels), std::end(kAdTrialLevels), curBattleLvl) ==
        std::end(kAdTrialLevels)) {
        return -1;
    }
    int32_t& chosenLvl = battleAdTestSoldierId[0];
    int32_t& soldier = battleAdTestSoldierId[1];
    // The remembered choice is matched against curLvl, not against the argument.
    if (soldier != -1 && chosenLvl == curLvl) return soldier;
    const int32_t choice = GameTools::GetCurTianJiangShenBingIdNoCopy(soldier);
    // With no candidate the stored pair is left as it was, so a later call tries again.
    if (choice == -1) return -1;
    chosenLvl = curLvl;
    soldier = choice;
    return soldier;
}
