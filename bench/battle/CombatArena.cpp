/*
 * Boots the game in a temporary directory, sends it the same events a player's launch would until
 * a suitable battle exists, then brings the sides to the requested sizes. The constructor runs
 * these stages in order and each leans on the one before: launching a level needs the player and
 * tables Boot waits for, and FillUp needs the battle manager of the launched level. The game
 * advances through Frame, so waiting for it means stepping frames. Much of the state sits in
 * process-wide singletons, reset before the engine is created and again after it is destroyed.
 */
#include "battle/CombatArena.h"

#include <array>
#include <random>
#include <string>
#include <vector>

#include "battle/flow/BattleDataManager.h"
#include "battle/flow/BattleObjectManager.h"
#include "battle/flow/BattleSceneControl.h"
#include "battle/units/IndividualAttribute.h"
#include "battle/units/IndividualSeeker.h"
#include "core/data/ConfigReader.h"
#include "core/data/PlayerCtr.h"
#include "core/services/EventCenter.h"
#include "core/services/SingletonRegistry.h"
#include "engine/app/Application.h"
#include "engine/assets/Scene.h"
#include "engine/core/GameObject.h"
#include "engine/host/HostLink.h"
#include "engine/host/ScriptedHost.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/runtime/Engine.h"
#include "ui/framework/WindowManager.h"

namespace bench_support {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kMapSize = 5;
// Kinds of the fight: the squad's shooting kinds and the common enemies (no boss).
constexpr std::array<int, 15> kSoldierKinds = {1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007,
                                               1008, 1010, 1011, 1013, 1014, 1015, 1201};
constexpr std::array<int, 6> kEnemyKinds = {2001, 2002, 2003, 2004, 2005, 2007};

// create_directory returns false if the name already exists, so a collision just draws another
// number. Any real failure throws and ends the loop.
std::filesystem::path TempDir() {
    std::random_device rd;
    for (;;) {
        auto dir =
            std::filesystem::temp_directory_path() / ("quorvadel-bench-" + std::to_string(rd()));
        if (std::filesystem::create_directory(dir)) return dir;
    }
}

// Dereferences the current player unchecked, so call it only after Boot has returned true.
PlayerModel& Player() {
    return *PlayerCtr::Instance().GetCurPlayerInfo();
}

}  // namespace

CombatArena::CombatArena(int soldiers, int enemies) : dataDir_(TempDir()) {
    // The fight's own messages (missing pick-up templates and the like) would time the console.
    engine::Log::SetConsoleLevel(engine::LogLevel::Exception);
    // Short-circuits: when Boot fails, no level is launched, ready_ stays false and FillUp never
    // touches the battle manager.
    ready_ = Boot() && LaunchSizeFiveLevel();
    if (ready_) FillUp(soldiers, enemies);
}

// The link was built on the engine's world, so it goes first. Both are reset by hand because
// members would otherwise outlive the ResetAll call. The error_code overload keeps a failed delete
// from throwing out of the destructor.
CombatArena::~CombatArena() {
    link_.reset();
    engine_.reset();
    SingletonRegistry::ResetAll();
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
}

bool CombatArena::Boot() {
    // Three parents up from bench/battle/CombatArena.cpp is the directory that holds bench, and
    // assets lies beside it.
    const std::filesystem::path assets =
        std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "assets";
    const std::filesystem::path data = dataDir_ / "StreamingAssets" / "ConfigJsons";
    std::filesystem::create_directories(data);
    // copy_file throws if the target exists, which the newly created data directory rules out.
    std::filesystem::copy_file(QV_GAME_BIN, data / "game.bin");
    engine::Application::SetPaths(dataDir_, dataDir_ / "StreamingAssets", assets / "resources");
    SingletonRegistry::ResetAll();
    engine_ = std::make_unique<engine::Engine>();
    link_ = std::make_unique<engine::HostLink>(engine_->world(),
                                               std::make_unique<engine::ScriptedHost>());
    if (!engine::LoadScene("Scenes/LaunchScene")) return false;
    // Gives start-up at most 600 frames, 10 s of game time, and stops at the first frame where the
    // tables are loaded and the loading screen is hidden.
    for (int frame = 0; frame < 600; ++frame) {
        Frame(kFrame);
        const engine::GameObject* launch = engine::GameObject::Find("GameLaunch");
        const engine::Transform* ui = launch ? launch->transform().Find("LoadingUI") : nullptr;
        if (ConfigReader::configData && ui && !ui->gameObject().activeSelf()) return true;
    }
    return false;
}

// Walks the player through the chapter-2 levels until one is built on a size-5 map.
bool CombatArena::LaunchSizeFiveLevel() {
    engine::Random::SetSeed(7);
    while (Player().GetCurChap() < 2) Player().RefreshCurLvl();
    // Each rejected level costs 130 frames: 10 to come up and 120 after the destroy event, before
    // the player moves on to the next level.
    for (int attempt = 0; attempt < 40; ++attempt) {
        // As a launch from the chapter page does: the lobby goes before the battle is built.
        WindowManager::Instance().CloseWindow(WindowName::ToBattleWindow, false);
        WindowManager::Instance().CloseWindow(WindowName::StickWindow, false);
        EventCenter::Broadcast(GameEventType::BATTLE_SCENCE_CREATE,
                               {&BattleSceneControl::StaticType()}, Player().GetCurChap(),
                               Player().GetCurLvl(), false);
        for (int i = 0; i < 10; ++i) Frame(kFrame);
        // Looked up again on each attempt, since the manager may be absent; null counts as a
        // rejected level.
        const BattleDataManager* data = BattleDataManager::TryGet();
        if (data && data->CurrentMapId == kMapSize &&
            data->CurrentGamePlayMode == GamePlayMode::Normal) {
            for (int i = 0; i < 150; ++i) Frame(kFrame);  // the graph scans and the drop-off
            return true;
        }
        EventCenter::Broadcast(GameEventType::BATTLE_SCENCE_DESTORY,
                               {&BattleSceneControl::StaticType()}, true);
        for (int i = 0; i < 120; ++i) Frame(kFrame);
        Player().RefreshCurLvl();
    }
    return false;
}

void CombatArena::FillUp(int soldiers, int enemies) {
    BattleObjectManager& objects = *BattleObjectManager::TryGet();
    const engine::Vector3 centre = objects.ControlPoint()->position();
    // Starts at the present head count, so the kinds continue from there: with 2 soldiers present
    // the first one added is kind 1002, and index 15 wraps to 1000. Soldiers beyond the requested
    // number are kept, unlike enemies.
    for (size_t i = objects.GetSoldier(BattleArray::Blue).size(); static_cast<int>(i) < soldiers;
         ++i) {
        objects.CreateSolider(kSoldierKinds[i % kSoldierKinds.size()], nullptr, centre,
                              BattleArray::Blue);
    }
    // Must follow the creations and precede the loop below, which places the level's own soldiers
    // and the added ones alike by CurrentOffset.
    objects.RefurbishOffset();
    for (IndividualAttribute* unit : objects.GetSoldier(BattleArray::Blue)) {
        unit->transform().SetPosition(centre + unit->CurrentOffset);
    }
    // The enemies in rows ahead of the squad, all awake; extra ones of the level go.
    std::vector<IndividualAttribute*> red = objects.GetSoldier(BattleArray::Red);
    // red is a local copy of the manager's list, so new enemies are pushed by hand. Without the
    // break, a failed creation would leave the size unchanged and repeat forever.
    while (static_cast<int>(red.size()) < enemies) {
        IndividualAttribute* enemy = objects.CreateSolider(
            kEnemyKinds[red.size() % kEnemyKinds.size()], nullptr, centre, BattleArray::Red);
        if (!enemy) break;
        red.push_back(enemy);
    }
    constexpr int kColumns = 20;
    // Walking the copy keeps the indices steady while surplus enemies are removed from the
    // manager.
    for (size_t i = 0; i < red.size(); ++i) {
        IndividualAttribute* enemy = red[i];
        if (static_cast<int>(i) >= enemies) {
            objects.RemoveSoldier(enemy);
            engine::Object::Destroy(&enemy->gameObject());
            continue;
        }
        // Enemy 25 gets column 5 and row 1, so it stands at x = (5 - 10) * 1.1 = -5.5 and z = 9 +
        // 1.2 = 10.2 from the control point.
        const auto column = static_cast<float>(static_cast<int>(i) % kColumns);
        const auto row = static_cast<float>(static_cast<int>(i) / kColumns);
        enemy->transform().SetPosition(
            centre + engine::Vector3((column - kColumns * 0.5f) * 1.1f, 0, 9.0f + row * 1.2f));
        if (auto* seeker = enemy->GetComponent<IndividualSeeker>()) seeker->SeekerSwitch = true;
    }
}

void CombatArena::Frame(float seconds) {
    engine_->Frame(seconds);
}

// Returns 0 when there is no battle manager, as do the two counters below.
int CombatArena::LiveSoldiers() const {
    const BattleObjectManager* objects = BattleObjectManager::TryGet();
    return objects ? static_cast<int>(objects->GetSoldier(BattleArray::Blue).size()) : 0;
}

int CombatArena::LiveEnemies() const {
    const BattleObjectManager* objects = BattleObjectManager::TryGet();
    return objects ? static_cast<int>(objects->GetSoldier(BattleArray::Red).size()) : 0;
}

int CombatArena::Bullets() const {
    const BattleObjectManager* objects = BattleObjectManager::TryGet();
    return objects ? static_cast<int>(objects->battleBulletList.size()) : 0;
}

}  // namespace bench_support
