/*
 * Builds one shared model per roster row and then updates those models in place, so holders of a
 * pointer see new levels and unlock states. Init fills the roster first and then registers the two
 * refresh handlers, which read the levels from the player object and the rows from the
 * configuration again. The list queries all filter the same dictionary through Select and hand out
 * the shared models themselves, not copies.
 */
#include "core/data/SoldierCtr.h"

#include <algorithm>

#include "core/data/ConfigReader.h"
#include "core/data/PlayerCtr.h"
#include "core/services/CallBack.h"
#include "core/services/EventCenter.h"
#include "engine/log/Log.h"

QV_REGISTER_TYPE(SoldierCtr, void);

namespace {
constexpr int32_t kHiddenSoldierType = 4;
constexpr int32_t kHiddenIds[] = {1009, 1012, 1201};
}  // namespace

// Both tests must pass: a row of another type is still left out when its id is listed, and a row
// of the hidden type is left out whatever its id.
bool SoldierCtr::InRoster(const Table_Soldier& row) {
    return row.soldierType != kHiddenSoldierType &&
           std::find(std::begin(kHiddenIds), std::end(kHiddenIds), row.id) == std::end(kHiddenIds);
}

void SoldierCtr::Init() {
    // A second run would register the listeners again and rebuild the roster with new models.
    if (isInit) return;
    isInit = true;
    InitPlayerSoldierInfo();
    AddListeners();
}

SoldierCtr::Levels SoldierCtr::PlayerLvls() const {
    return curPlayer ? curPlayer->GetSoldierLvls() : Levels{};
}

// A soldier without an entry counts as level 1, so a new player with no levels still gets a full
// roster with first-level values.
int32_t SoldierCtr::LvlOf(const Levels& levels, int32_t id) {
    const int32_t* level = levels.find(id);
    return level ? *level : 1;
}

void SoldierCtr::InitPlayerSoldierInfo() {
    // The player object is kept, and later refreshes take their levels from it; without a player
    // every soldier falls back to level 1.
    curPlayer = PlayerCtr::Instance().GetCurPlayerInfo();
    soldierCfg = ConfigReader::configData ? ConfigReader::configData->Table_Soldier
                                          : std::vector<std::shared_ptr<Table_Soldier>>{};
    curSoldierDic.clear();
    const Levels levels = PlayerLvls();
    for (const auto& row : soldierCfg) {
        if (!InRoster(*row)) continue;
        curSoldierDic.insert(row->id, std::make_shared<SoldierModel>(*row, LvlOf(levels, row->id)));
    }
}

void SoldierCtr::AddListeners() {
    EventCenter::AddListener(GameEventType::SOLDIERINFO_REFRESH_CERTAIN, StaticType(),
                             CallBack<int32_t>(this, &SoldierCtr::RefreshCertainSoldier));
    EventCenter::AddListener(GameEventType::SOLDIERINFO_REFRESH_ALL, StaticType(),
                             CallBack<>(this, &SoldierCtr::RefreshAllSoldiers));
}

std::shared_ptr<SoldierModel> SoldierCtr::GetSoldierModelById(int32_t id) const {
    if (const auto* model = curSoldierDic.find(id)) return *model;
    engine::Log::Error("There's no such id " + std::to_string(id) + " in soldier Dic");
    return nullptr;
}

// Searches the current configuration rows, not the roster, so rows that InRoster rejects are found
// too.
std::shared_ptr<Table_Soldier> SoldierCtr::GetSoldierCfgById(int32_t id) const {
    if (!ConfigReader::configData) return nullptr;
    for (const auto& row : ConfigReader::configData->Table_Soldier) {
        if (row->id == id) return row;
    }
    return nullptr;
}

std::shared_ptr<SoldierModel> SoldierCtr::GetSoldierBasicInfoByChip(int32_t chipId) const {
    for (const auto& [id, model] : curSoldierDic) {
        if (model->ChipId() == chipId) return model;
    }
    return nullptr;
}

// Passes each model to the predicate and keeps roster order; no match gives an empty list.
template <class Keep>
SoldierCtr::SoldierList SoldierCtr::Select(Keep keep) const {
    SoldierList selected;
    for (const auto& [id, model] : curSoldierDic) {
        if (keep(*model)) selected.push_back(model);
    }
    return selected;
}

SoldierCtr::SoldierList SoldierCtr::GetSoldierBasicInfoByQua(int32_t qua) const {
    return Select([qua](const SoldierModel& s) { return s.Quality() == qua; });
}

// The order of the list decides the order of the result: {2, 0} puts quality 2 before quality 0. A
// quality listed twice adds its soldiers twice.
SoldierCtr::SoldierList SoldierCtr::GetTgtQuaSoldiers(const std::vector<int32_t>& quaList) const {
    SoldierList selected;
    for (const int32_t qua : quaList) {
        const SoldierList some = GetSoldierBasicInfoByQua(qua);
        selected.insert(selected.end(), some.begin(), some.end());
    }
    return selected;
}

SoldierCtr::SoldierList SoldierCtr::GetUnlockSoldiers() const {
    return Select([](const SoldierModel& s) { return s.UnlockStatus(); });
}

SoldierCtr::SoldierList SoldierCtr::GetAllPremiumSoldier(bool lockOnly) const {
    return Select([lockOnly](const SoldierModel& s) {
        // With lockOnly set, an unlocked premium soldier is dropped; without it the unlock state
        // does not matter.
        return s.IsPremium() && !(lockOnly && s.UnlockStatus());
    });
}

SoldierCtr::SoldierList SoldierCtr::GetAllLockSoldier(bool containPremium) const {
    return Select([containPremium](const SoldierModel& s) {
        return !s.UnlockStatus() && (containPremium || !s.IsPremium());
    });
}

// Also true when the roster has no premium soldier, since the list of locked ones is then empty.
bool SoldierCtr::isAllPremiumSoldierUnlock() const {
    return GetAllPremiumSoldier(true).empty();
}

bool SoldierCtr::isAllSoldierUnlock() const {
    return GetAllLockSoldier(true).empty();
}

void SoldierCtr::RefreshCertainSoldier(int32_t id) {
    const auto* model = curSoldierDic.find(id);
    const auto row = GetSoldierCfgById(id);
    // Needs both the model and its row: an id outside the roster can still have a row, and a
    // model's row can be absent from the current configuration.
    if (!model || !row) {
        engine::Log::Error("There's no such id " + std::to_string(id) + " in soldierModelDic!");
        return;
    }
    (*model)->RefreshSoldierData(*row, LvlOf(PlayerLvls(), id), false);
}

void SoldierCtr::RefreshAllSoldiers() {
    const Levels levels = PlayerLvls();
    for (const auto& [id, model] : curSoldierDic) {
        if (const auto row = GetSoldierCfgById(id)) {
            // Passing false keeps the previous unlock state in the model, so a listener can tell a
            // fresh unlock from an old one. Each refreshed model broadcasts separately; one
            // without a row keeps its values.
            model->RefreshSoldierData(*row, LvlOf(levels, id), false);
        }
    }
}
