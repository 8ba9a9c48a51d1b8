// fightshot: a look at a fight without a person at the controls. It boots the game headless in
// a temporary data directory, advances a new player to the asked chapter and level with a squad
// of mixed kinds, builds that battle, plays it with the pilot (towards the enemies, then into the
// finish zone, in short presses of the joystick as a finger would) and writes a screenshot every
// 21 frames, the result windows included.
//
//   fightshot <assets> <chapter> <level> <seed> <shots> <out-prefix>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "LevelPilot.h"
#include "battle/flow/BattleObjectManager.h"
#include "battle/flow/BattleSceneControl.h"
#include "battle/units/IndividualAttribute.h"
#include "core/data/PlayerCtr.h"
#include "core/services/EventCenter.h"
#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/assets/Scene.h"
#include "engine/host/HostLink.h"
#include "engine/host/ScriptedHost.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/render/Display.h"
#include "engine/runtime/Engine.h"
#include "ui/framework/WindowManager.h"

namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 1280;
constexpr int kFramesPerShot = 21;
// The soldiers saved into the squad beside the hero.
constexpr int kSquad[] = {1002, 1003, 1004, 1006, 1007, 1008, 1011, 1014, 1015};

std::filesystem::path TempDir() {
    std::random_device rd;
    for (;;) {
        auto dir = std::filesystem::temp_directory_path() / ("fightshot-" + std::to_string(rd()));
        if (std::filesystem::create_directory(dir)) return dir;
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 7) {
        std::fprintf(stderr, "usage: fightshot <assets> <chapter> <level> <seed> <shots> <out>\n");
        return 2;
    }
    const std::filesystem::path assets = argv[1];
    const int chapter = std::stoi(argv[2]);
    const int level = std::stoi(argv[3]);
    const auto seed = static_cast<uint32_t>(std::stoul(argv[4]));
    const int shots = std::stoi(argv[5]);
    const std::string out = argv[6];

    engine::Log::SetConsoleLevel(engine::LogLevel::Exception);
    const std::filesystem::path data = TempDir();
    std::filesystem::create_directories(data / "StreamingAssets" / "ConfigJsons");
    std::filesystem::copy_file(QV_GAME_BIN, data / "StreamingAssets" / "ConfigJsons" / "game.bin");
    engine::Application::SetPaths(data, data / "StreamingAssets", assets / "resources");
    std::string error;
    if (!engine::Display::Open({engine::DisplayMode::Offscreen, kWidth, kHeight}, &error)) {
        std::fprintf(stderr, "fightshot: no offscreen display: %s\n", error.c_str());
        return 1;
    }
    engine::Screen::SetResolution(kWidth, kHeight, false);
    int status = 0;
    {
        engine::Engine engine;
        engine::HostLink link(engine.world(), std::make_unique<engine::ScriptedHost>());
        const auto frames = [&engine](int count) {
            for (int i = 0; i < count; ++i) {
                engine.Frame(1.0f / 60.0f);
                engine::Display::Present();
            }
        };
        engine::LoadScene("Scenes/LaunchScene");
        frames(300);
        PlayerModel& player = *PlayerCtr::Instance().GetCurPlayerInfo();
        while (player.GetCurChap() < chapter || player.GetCurLvl() < level) player.RefreshCurLvl();
        for (const int kind : kSquad) player.RefreshBattleSquadList(kind);
        WindowManager::Instance().CloseWindow(WindowName::ToBattleWindow, false);
        WindowManager::Instance().CloseWindow(WindowName::StickWindow, false);
        engine::Random::SetSeed(seed);
        EventCenter::Broadcast(GameEventType::BATTLE_SCENCE_CREATE,
                               {&BattleSceneControl::StaticType()}, chapter, level, false);
        frames(150);
        const BattleObjectManager* objects = BattleObjectManager::TryGet();
        if (!objects || !objects->ControlPoint()) {
            std::fprintf(stderr, "fightshot: no battle was built\n");
            status = 1;
        }
        for (int shot = 0; status == 0 && shot < shots; ++shot) {
            LevelPilot::Steer(kFramesPerShot - 1);
            frames(kFramesPerShot);
            const std::string file = out + std::to_string(shot) + ".png";
            if (!engine::Display::Screenshot(file)) {
                std::fprintf(stderr, "fightshot: cannot write %s\n", file.c_str());
                status = 1;
            }
            std::printf("%s: %zu soldiers, %zu enemies, %zu projectiles\n", file.c_str(),
                        objects->GetSoldier(BattleArray::Blue).size(),
                        objects->GetSoldier(BattleArray::Red).size(),
                        objects->battleBulletList.size());
        }
    }
    engine::Display::Close();
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
    return status;
}
