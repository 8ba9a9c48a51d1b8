// Writing and reading a full save: a player with every soldier levelled and counted, four chests
// (one opening), every lucky-upgrade stamp set and every map filled. The game saves it to
// <temp>/quorvadel-full-save/gamesave.save, where it stays for tests/interop/save/bench-reference
// (and bench/compare) to time the reference serialiser on the same file; the read benchmark reads
// the bytes of that file.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/data/BuffConfigModel.h"
#include "core/data/ConfigReader.h"
#include "core/data/GameSave.h"
#include "core/data/L.h"
#include "core/data/LanguageConfigModel.h"
#include "core/data/PlayerCtr.h"
#include "core/data/SoldierCtr.h"
#include "engine/app/Application.h"
#include "engine/log/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/serial/Serialization.h"

namespace save_bench {
namespace {

namespace serial = engine::serial;

struct FullSave {
    engine::Engine engine;
    GameSave::SaveData data;
    std::vector<uint8_t> bytes;
    std::filesystem::path file;

    FullSave() {
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        const std::filesystem::path dir =
            std::filesystem::temp_directory_path() / "quorvadel-full-save";
        std::filesystem::create_directories(dir);
        engine::Application::SetPaths(dir, dir, dir);
        // A save left by an earlier run would be loaded over the new player.
        std::filesystem::remove(GameSave::SavePath());
        LoadConfiguration();
        GameSave::Init({}, {});
        GameSave::RegisterData(PlayerCtr::Instance());
        // The new-user path; the game saves nothing before its load has run.
        GameSave::LoadUserData();
        PlayerCtr::Instance().Init();
        L::Init();
        SoldierCtr::Instance().Init();
        Fill(*PlayerCtr::Instance().GetCurPlayerInfo());
        data._saveList.emplace_back(
            std::shared_ptr<PlayerCtr>(std::shared_ptr<PlayerCtr>(), &PlayerCtr::Instance()));
        file = GameSave::SavePath();
        if (!GameSave::SaveGame()) {
            std::fprintf(stderr, "full save: the game could not save to %s\n", file.c_str());
            std::exit(1);
        }
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        std::fprintf(stderr, "full save: %zu bytes, written to %s\n", bytes.size(), file.c_str());
    }

    static void LoadConfiguration() {
        std::ifstream in(QV_GAME_BIN, std::ios::binary);
        const std::vector<uint8_t> config{std::istreambuf_iterator<char>(in), {}};
        ConfigReader::configData = serial::Deserialize<ConfigData>(config).value();
        const auto& language = ConfigReader::configData->Table_Language;
        for (size_t i = 0; i < language.size(); ++i) {
            // The second argument is true for the last row only. Written as i + 1, the test needs
            // no size() - 1, which would wrap for an empty table.
            LanguageConfigModel::Instance().Add(language[i], i + 1 == language.size());
        }
        const auto& buffs = ConfigReader::configData->Table_Buff;
        for (size_t i = 0; i < buffs.size(); ++i) {
            BuffConfigModel::Instance().Add(buffs[i], i + 1 == buffs.size());
        }
    }

    static void Fill(PlayerModel& p) {
        const ConfigData& config = *ConfigReader::configData;
        for (const auto& [id, model] : SoldierCtr::Instance().GetAllSoldierModel()) {
            // Upgrades id % 19 times, so between 0 and 18: id 19 gets none, id 20 gets one.
            for (int level = 1; level < id % 19 + 1; ++level) p.UpgradeSoldierLvl(id);
            // Between 1 and 50 chips, never zero: id 20 gets 21, id 50 gets 1.
            p.AquireItems(ItemModel(model->ChipId(), id % 50 + 1));
            p.RefreshBattleSquadList(id);
        }
        for (const auto& soldier : config.Table_Soldier) {
            p.AddPremiumSoldierWatchCount(soldier->id);
            // Both end levels are included.
            for (int32_t level = PlayerModel::kLuckyFirstLvl; level <= PlayerModel::kLuckyLastLvl;
                 ++level) {
                // The result is dropped, as the call is made for the stamp it leaves in the
                // player.
                p.GetCurLvlLuckyTgtStamp(soldier->id, level);
            }
        }
        for (const auto& buff : config.Table_Buff) p.RefreshBattleBuffList(buff->id, false);
        // The argument alternates: 0, 1, 0, 1.
        for (int chest = 0; chest < 4; ++chest) p.AddChestInfo(chest % 2);
        p.BeginOpenChest(2);
        for (int mark = 0; mark < 12; ++mark) p.RefreshEventSend("mark_" + std::to_string(mark));
        p.AddRes(ResourcesType::Gold, 987654);
    }
};

// Builds the save on the first call and returns the same one afterwards. The benchmarks call it
// before their loops, so the set-up is never timed, whichever of them a filter selects.
FullSave& Save() {
    static FullSave save;
    return save;
}

void BM_WriteFullSave(benchmark::State& state) {
    const FullSave& save = Save();
    for (auto _ : state) {
        auto bytes = serial::Serialize(save.data);
        benchmark::DoNotOptimize(bytes);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * save.bytes.size()));
}
BENCHMARK(BM_WriteFullSave);

void BM_ReadFullSave(benchmark::State& state) {
    const FullSave& save = Save();
    for (auto _ : state) {
        // Reads from memory, so no disk access is in the figure.
        auto data = serial::Deserialize<GameSave::SaveData>(save.bytes);
        benchmark::DoNotOptimize(data);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * save.bytes.size()));
}
BENCHMARK(BM_ReadFullSave);

// The autosave's whole step: serialising, writing the temporary file, flushing it to disk and
// renaming it over the save.
void BM_SaveGameToDisk(benchmark::State& state) {
    Save();
    for (auto _ : state) {
        if (!GameSave::SaveGame()) {
            state.SkipWithError("the game could not save");
            break;
        }
    }
}
BENCHMARK(BM_SaveGameToDisk)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace save_bench
