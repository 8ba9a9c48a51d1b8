/*
 * Runs a reward chest from the start of its countdown to the granting of its contents. Starting a
 * chest stores a target time, and a timed open is refused until that time has come, whereas a
 * direct open skips the check. Both end in the same payout: gold for the chest's chapter, plus
 * chips of soldiers picked by weighted quality draws. The rewards are merged by item id, handed to
 * the current player, then shown through the rewardWindow hook or, if none is set, the window
 * manager.
 */
#include "core/data/RewardChestInfo.h"

#include <algorithm>

#include "core/data/ConfigReader.h"
#include "core/data/PlayerCtr.h"
#include "core/data/SoldierCtr.h"
#include "core/services/GameTools.h"
#include "core/services/SingletonRegistry.h"
#include "engine/log/Log.h"
#include "engine/serial/Dictionary.h"
#include "ui/framework/WindowManager.h"

namespace {
// The constant exists so that its initializer registers the reset during static initialization.
const bool kResetRegistered = [] {
    SingletonRegistry::Register([] { RewardChestInfo::rewardWindow = nullptr; });
    return true;
}();

// Row 0 of the loaded constants, or null before the configuration is in.
std::shared_ptr<Table_Constvar> CurrentConstvar() {
    if (!ConfigReader::configData || ConfigReader::configData->Table_Constvar.empty()) {
        return nullptr;
    }
    return ConfigReader::configData->Table_Constvar.front();
}

// The rewards with equal item ids merged into the first of them, in list order.
std::vector<ItemModel> MergeById(const std::vector<ItemModel>& rewards) {
    std::vector<ItemModel> merged;
    for (const ItemModel& item : rewards) {
        auto same = std::find_if(merged.begin(), merged.end(),
                                 [&item](const ItemModel& m) { return m.Id() == item.Id(); });
        if (same == merged.end()) {
            merged.push_back(item);
        } else {
            same->RefreshItemNum(item.Num(), true);
        }
    }
    return merged;
}
}  // namespace

RewardChestInfo::RewardChestInfo(int32_t initType, int32_t initChap, int32_t initIndex)
    : type(initType), chapter(initChap), pos(initIndex), curCV(CurrentConstvar()) {}

void RewardChestInfo::BeginOpenChest() {
    // A repeated call leaves the running countdown alone instead of restarting it.
    if (beginOpen) return;
    beginOpen = true;
    // With no constants the wait is 0, so the chest can be opened at once.
    const int32_t wait = !curCV ? 0 : IsSilver() ? curCV->silverChestCD : curCV->goldChestCD;
    tgtTime = GameTools::GetTimeStampBySecond() + wait;
}

bool RewardChestInfo::OpenChest() {
    // The target second itself counts as ready: started at 1000 with a wait of 300, the chest
    // refuses at 1299 and opens at 1300.
    if (!beginOpen || GameTools::GetTimeStampBySecond() < tgtTime) return false;
    OpenChestDirectly();
    return true;
}

std::shared_ptr<Table_Chapter> RewardChestInfo::ChestCashRow(int32_t chapter) {
    if (!ConfigReader::configData || ConfigReader::configData->Table_Chapter.empty()) {
        return nullptr;
    }
    const auto& rows = ConfigReader::configData->Table_Chapter;
    const auto last = static_cast<int32_t>(rows.size()) - 1;
    // The chapter is used directly as a row index and clamped to the table: with 10 rows, chapter
    // 12 reads row 9 and a negative one row 0.
    return rows[static_cast<size_t>(std::clamp(chapter, 0, last))];
}

int32_t RewardChestInfo::ChestCash(int32_t chapter, int32_t chestType) {
    const std::shared_ptr<Table_Chapter> row = ChestCashRow(chapter);
    if (!row) return 0;
    return chestType == 0 ? row->silverChestCash : row->goldChestCash;
}

void RewardChestInfo::OpenChestDirectly() {
    const std::shared_ptr<PlayerModel> player = PlayerCtr::Instance().GetCurPlayerInfo();
    // This local pointer must outlive the draws, because weights refers to a list inside the row.
    const std::shared_ptr<Table_Constvar> current = CurrentConstvar();
    if (!player || !current) {
        engine::Log::Error(
            "RewardChestInfo: a chest was opened before the player or the "
            "configuration exists; nothing is granted");
        return;
    }
    const bool silver = IsSilver();
    std::vector<ItemModel> rewards;
    rewards.emplace_back(ItemModel::kGoldId, ChestCash(chapter, type));

    // Soldier qualities, counted in the order they were first drawn.
    const std::vector<int32_t>& weights =
        silver ? current->silverChestCardAtt : current->goldChestCardAtt;
    engine::serial::Dictionary<int32_t, int32_t> qualities;
    for (int draw = 0, draws = silver ? 2 : 3; draw < draws; ++draw) {
        const int32_t quality = GameTools::RandomNumFormLayout(weights);
        if (quality < 0) {
            engine::Log::Error(
                "RewardChestInfo: the chest card weights hold no positive weight; "
                "the chest grants no chips");
            break;
        }
        ++qualities[quality];
    }

    // Soldiers of each quality, each leaving its pool once picked unless it is the last one.
    std::vector<int32_t> pickedChips;
    for (const auto& [quality, count] : qualities) {
        // The pool is a copy, so erasing picks leaves the source list untouched.
        auto pool = SoldierCtr::Instance().GetSoldierBasicInfoByQua(quality);
        for (int32_t n = 0; n < count && !pool.empty(); ++n) {
            // The result indexes the pool unchecked, so this relies on the upper bound being
            // excluded.
            const int32_t index = GameTools::GetRandomNum(0, static_cast<int32_t>(pool.size()));
            pickedChips.push_back(pool[static_cast<size_t>(index)]->ChipId());
            // Keeping the last soldier lets every draw pay out: three draws from a pool of A and B
            // may give A, B, B.
            if (pool.size() > 1) pool.erase(pool.begin() + index);
        }
    }
    for (const int32_t chipId : pickedChips) {
        rewards.emplace_back(
            chipId, silver ? GameTools::GetRandomNum(3, 6) : GameTools::GetRandomNum(3, 7));
    }

    // Merging comes before granting, so the player and the window receive the same list with one
    // entry per id.
    const std::vector<ItemModel> merged = MergeById(rewards);
    for (const ItemModel& item : merged) player->AquireItems(item);
    if (rewardWindow) {
        rewardWindow(merged, type);
    } else {
        WindowManager::Instance().OpenWindow(WindowName::RewardWindow, merged, type);
    }
}
