/*
 * Builds the game state the player tests run in and records what the game sends out. Prepare
 * resets the singletons, gives the game a private copy of the compiled tables, fills the texts and
 * buffs, installs the clock, the random seed and the hooks, and finally registers the event
 * recorders. The constructor and Restart both go through it, after which a test calls either
 * NewPlayer for a bare player with its roster or StartGame for the path through the save. Events
 * reach the test as strings in the order they were sent, so tests can compare sequences.
 */
#include "game/data/player/PlayerTest.h"

#include <cstdlib>
#include <fstream>
#include <list>

#include "configc/TableCompiler.h"
#include "core/data/BuffConfigModel.h"
#include "core/data/ConfigReader.h"
#include "core/data/GameSave.h"
#include "core/data/GlobalConfig.h"
#include "core/data/L.h"
#include "core/data/LanguageConfigModel.h"
#include "core/data/PlayerCtr.h"
#include "core/data/RewardChestInfo.h"
#include "core/data/SoldierCtr.h"
#include "core/services/CallBack.h"
#include "core/services/EventCenter.h"
#include "core/services/SingletonRegistry.h"
#include "engine/app/Application.h"
#include "engine/app/Clock.h"
#include "engine/math/Random.h"
#include "engine/serial/Serialization.h"
#include "platform/ThirdSdkLog.h"

namespace player_test {
namespace {

// The game's tables, compiled once per test program.
const ConfigData& GameTables() {
    // Compiling happens once, on the first call. QV_ASSETS overrides the assets directory, which
    // is otherwise looked up relative to the working directory.
    static const std::shared_ptr<ConfigData> tables = [] {
        const char* assets = std::getenv("QV_ASSETS");
        const std::filesystem::path dir =
            std::filesystem::path(assets ? assets : "assets") / "config";
        configc::CompileResult result = configc::CompileTables(dir);
        // Compile errors count as failures of whichever test runs first; later tests reuse the
        // stored result without reporting them again.
        for (const std::string& error : result.errors) ADD_FAILURE() << error;
        return result.data;
    }();
    // If there is no data, this throws for every test that asks, since the static keeps its null
    // pointer.
    if (!tables) throw std::runtime_error("the game's tables do not compile");
    return *tables;
}

// The type a receiver class of the battle registers; a stand-in while the battle is not built.
const engine::TypeInfo& ReceiverType(const char* name) {
    // A list, not a vector: its elements keep their address when more are added, so references
    // returned earlier stay valid.
    static std::list<engine::TypeInfo> standIns;
    if (const engine::TypeInfo* type = engine::TypeRegistry::Find(name)) return *type;
    const engine::TypeInfo& standIn = standIns.emplace_back(engine::TypeInfo{name, nullptr, {}});
    engine::TypeRegistry::Register(standIn);
    return standIn;
}

const engine::TypeInfo& TestListenerType() {
    static const engine::TypeInfo type{"PlayerTestListener", nullptr, {}};
    return type;
}

}  // namespace

PlayerTest::PlayerTest() {
    Prepare();
}

// The clock, the tips and the reward windows carry over, only the events are cleared. References
// from player() or NewPlayer() belong to the old run and must be fetched again.
void PlayerTest::Restart() {
    events_.clear();
    SingletonRegistry::ResetAll();
    Prepare();
}

// The callback and the player controller are handed to GameSave before LoadUserData, which needs
// both. Unlike NewPlayer, this doesn't call SoldierCtr::Init itself and doesn't clear the events.
void PlayerTest::StartGame() {
    GameSave::Init(GameSave::NoParamsCallback(engine::CallbackToken{this, 1},
                                              [] {
                                                  PlayerCtr::Instance().Init();
                                                  L::Init();
                                                  GlobalConfig::Instance().Init();
                                              }),
                   {});
    GameSave::RegisterData(PlayerCtr::Instance());
    GameSave::LoadUserData();
}

// The reset has to come first, because everything after it fills or hooks into the state it drops.
void PlayerTest::Prepare() {
    SingletonRegistry::ResetAll();
    // A copy of the tables, so that a test's changes stay in that test.
    config_ =
        engine::serial::Deserialize<ConfigData>(engine::serial::Serialize(GameTables())).value();
    // The game and config() share this one object, so a test's edits are visible to the game.
    // Values the game has already derived from a row change only when it reads the row again.
    ConfigReader::configData = config_;
    const auto& language = config_->Table_Language;
    for (size_t i = 0; i < language.size(); ++i) {
        // The flag marks the last row: with three rows the calls pass false, false, true.
        LanguageConfigModel::Instance().Add(language[i], i + 1 == language.size());
    }
    const auto& buffs = config_->Table_Buff;
    for (size_t i = 0; i < buffs.size(); ++i) {
        BuffConfigModel::Instance().Add(buffs[i], i + 1 == buffs.size());
    }
    // Reads nowMs_ at every call, so SetNow takes effect at once and time never moves on its own.
    engine::Clock::SetSource([this] { return nowMs_; });
    engine::Random::SetSeed(20240101);
    PlayerModel::floatTips = [this](const std::string& text) { tips.push_back(text); };
    RewardChestInfo::rewardWindow = [this](const std::vector<ItemModel>& items, int32_t type) {
        rewardWindows.emplace_back(items, type);
    };
    Listen();
}

PlayerTest::~PlayerTest() {
    // The clock source captures this fixture, so it must be gone before the fixture is.
    engine::Clock::SetSource({});
    SingletonRegistry::ResetAll();
}

void PlayerTest::Listen() {
    // Records an event without an argument as its bare code, for example "1900". The code is
    // captured by value because the callback outlives this function, and it also makes up the
    // token that tells the fixture's callbacks apart.
    const auto none = [this](GameEventType code, const engine::TypeInfo& type) {
        EventCenter::AddListener(
            code, type,
            CallBack<>(engine::CallbackToken{this, static_cast<uintptr_t>(code)}, [this, code] {
                events_.push_back(std::to_string(static_cast<int32_t>(code)));
            }));
    };
    const auto number = [this](GameEventType code, const engine::TypeInfo& type) {
        EventCenter::AddListener(
            code, type,
            CallBack<int32_t>(engine::CallbackToken{this, static_cast<uintptr_t>(code)},
                              [this, code](int32_t value) {
                                  events_.push_back(std::to_string(static_cast<int32_t>(code)) +
                                                    ":" + std::to_string(value));
                              }));
    };
    using E = GameEventType;
    for (E code : {E::TOBATTLEWINDOW_REFRESH_CHESTINFO, E::TOBATTLEWINDOW_REFRESH_GUANZHU,
                   E::BROADCAST_ALL_GOLDCHANGE, E::BROADCAST_ALL_DIASTONECHANGE,
                   E::BROADCAST_ALL_PERKUPGRADE, E::BROADCAST_ALL_SOLDIERCHIPCONSUME,
                   E::BROADCAST_ALL_SOLDIERLVLUP}) {
        none(code, TestListenerType());
    }
    none(E::SOLDIER_HP_CHANGE, ReceiverType("BloodAccount"));
    number(E::SOLDIER_ADD_CHANGE, ReceiverType("BattleDataManager"));
    number(E::BUFF_ADD_CHANGE, ReceiverType("BattleDataManager"));
    number(E::SOLDIERINFO_REFRESH_CERTAIN, SoldierCtr::StaticType());
    none(E::SOLDIERINFO_REFRESH_ALL, SoldierCtr::StaticType());
    // This event carries a model instead of a number; its id is written out, giving for example
    // "1151:1003".
    EventCenter::AddListener(
        E::SOLDIERICON_REFRESH_BASICINFO, TestListenerType(),
        CallBack<SoldierModel*>(engine::CallbackToken{this, 1151}, [this](SoldierModel* model) {
            events_.push_back("1151:" + std::to_string(model->Id()));
        }));
}

PlayerModel& PlayerTest::NewPlayer() {
    PlayerCtr::Instance().Init();
    L::Init();
    SoldierCtr::Instance().Init();
    // Drops the events of the set-up, so a test sees only what it causes itself.
    ClearEvents();
    return player();
}

PlayerModel& PlayerTest::player() {
    return *PlayerCtr::Instance().GetCurPlayerInfo();
}

std::vector<nlohmann::json> PlayerTest::Analytics() const {
    std::vector<nlohmann::json> lines;
    // Reads the whole file again on each call, one JSON object per line. A missing file gives an
    // empty list, so back() is only valid after an event was written.
    std::ifstream in(engine::Application::persistentDataPath() / ThirdSdkLog::kFileName);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

std::vector<int32_t> PlayerTest::RosterOfQuality(int32_t quality) const {
    std::vector<int32_t> ids;
    for (const auto& row : config_->Table_Soldier) {
        // The table counts quality from 1 and the game from 0: a row with quality 5 matches the
        // argument 4.
        if (SoldierCtr::InRoster(*row) && row->quality - 1 == quality) ids.push_back(row->id);
    }
    return ids;
}

}  // namespace player_test
