/*
 * Collects the paths by running MapChoice::For with scripted draws and by asking MapCreate and
 * BattleObjectManager for their names, so the list follows the rules the battle itself uses.
 * RequiredPaths gathers everything into a set, MissingPaths keeps what Resources cannot find, and
 * LogMissing reports that. Each call starts afresh from the tables and keeps no state.
 */
#include "battle/map/MapContentCheck.h"

#include <array>
#include <set>

#include "battle/flow/BattleDataManager.h"
#include "battle/flow/BattleObjectManager.h"
#include "battle/flow/BattleSceneControl.h"
#include "battle/map/MapChoice.h"
#include "battle/map/MapCreate.h"
#include "core/data/ConfigData.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/log/Log.h"

namespace {

constexpr int32_t kShopStopSize = 1;
// Difficulties above 7 draw their map size from 1 to 3.
constexpr int32_t kHardSizes = 3;
// Has to cover MapChoice's chance draw, 0 to 99. With 20 or fewer, the generated maps of
// difficulties 1 to 6 would never be reached.
constexpr int32_t kCustomChanceDraws = 100;
const char* const kMapObjects[] = {"EnemyArea", "SpawnArea", "FinishArea", "Shop00",
                                   "Shop01",    "Shop03",    "Helicopter"};

// The map sizes the level set-up can give a level of difficulty `diff`.
std::vector<int32_t> SizesOf(const ConfigData& config, int32_t diff) {
    if (diff == 0) return {kShopStopSize};
    std::vector<int32_t> sizes;
    if (diff > BattleDataManager::kFirstLevelDiff) {
        for (int32_t size = 1; size <= kHardSizes; ++size) sizes.push_back(size);
        return sizes;
    }
    if (diff == BattleDataManager::kFirstLevelDiff) {
        sizes.push_back(BattleDataManager::kFirstLevelMapId);
    }
    // Row 0 belongs to difficulty 1. A negative difficulty becomes a huge index in the cast and
    // fails the size test, so it yields no sizes and no map paths.
    const auto row = static_cast<size_t>(diff - 1);
    if (row >= config.Table_Star.size() || !config.Table_Star[row]) return sizes;
    for (const int32_t size : BattleDataManager::OfferedMapSizes(*config.Table_Star[row])) {
        sizes.push_back(size);
    }
    return sizes;
}

// Every map the map choice can load for the difficulty and size, whatever it draws.
void AddMapPaths(int32_t diff, int32_t size, std::set<std::string>& paths) {
    // The set folds the repeats: at difficulty 3 and size 2, chances 0 to 19 give
    // Stage/Map0-1/Ground02 and the other 80 give Ground02 of Map0, Map1 and Map2, four paths in
    // all.
    for (int32_t chance = 0; chance < kCustomChanceDraws; ++chance) {
        for (int32_t look = 0; look < MapChoice::kMapTypes; ++look) {
            const std::array<int32_t, 2> draws = {chance, look};
            size_t next = 0;
            const MapChoice choice =
                MapChoice::For(diff, size, [&draws, &next](int32_t min, int32_t maxExclusive) {
                    // Values are served in call order, not by meaning. At difficulty 0 the look is
                    // the first draw and gets chance % 3, which still covers looks 0 to 2.
                    const int32_t value = next < draws.size() ? draws[next++] : 0;
                    return min + value % (maxExclusive - min);
                });
            if (!choice.path.empty()) paths.insert(choice.path);
        }
    }
}

}  // namespace

std::vector<std::string> MapContentCheck::RequiredPaths(const ConfigData& config) {
    std::set<std::string> paths = {BattleSceneControl::kBattleTemplate};
    // Added by hand so that this difficulty is checked even when no level plan names it.
    std::set<int32_t> diffs = {BattleDataManager::kFirstLevelDiff};
    for (const auto& plan : config.Table_LevelRevise) {
        if (plan) diffs.insert(plan->creepNum.begin(), plan->creepNum.end());
    }
    for (const int32_t diff : diffs) {
        for (const int32_t size : SizesOf(config, diff)) AddMapPaths(diff, size, paths);
    }
    for (int32_t look = 0; look < MapChoice::kMapTypes; ++look) {
        for (int32_t code = MapCreate::kFirstObstacle; code <= MapCreate::kLastObstacle; ++code) {
            paths.insert("Stage/" + MapCreate::ObstacleName(look, code));
        }
    }
    for (const char* name : kMapObjects) paths.insert(std::string("Stage/") + name);
    for (const auto& soldier : config.Table_Soldier) {
        if (!soldier) continue;
        paths.insert(BattleObjectManager::SoldierTemplatePath(soldier->id, false));
        paths.insert(BattleObjectManager::SoldierTemplatePath(soldier->id, true));
    }
    for (const auto& monster : config.Table_Monster) {
        if (monster) paths.insert(BattleObjectManager::SoldierTemplatePath(monster->id, false));
    }
    return {paths.begin(), paths.end()};
}

std::vector<std::string> MapContentCheck::MissingPaths(const ConfigData& config) {
    std::vector<std::string> missing;
    for (const std::string& path : RequiredPaths(config)) {
        if (!engine::Resources::Exists<engine::Template>(path)) missing.push_back(path);
    }
    return missing;
}

int MapContentCheck::LogMissing(const ConfigData& config) {
    const std::vector<std::string> missing = MissingPaths(config);
    for (const std::string& path : missing) {
        engine::Log::Error("Battle content missing: template " + path);
    }
    return static_cast<int>(missing.size());
}
