/*
 * Carries start-up through callbacks: EnterGame gives ConfigReader the method that continues once
 * the tables are read, and that method fills the dictionaries, loads the save and starts the
 * managers in turn. The cloud configuration's callback then reaches EnterGameMainWindow, which
 * starts a task that advances the bar across frames and finally opens StickWindow. The player
 * record is shared by both ends of the bar, so its sent-event marks cover LoadingStart and
 * LoadingFinish alike.
 */
#include "core/services/Game.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/data/BuffConfigModel.h"
#include "core/data/ConfigReader.h"
#include "core/data/GameSave.h"
#include "core/data/GlobalConfig.h"
#include "core/data/L.h"
#include "core/data/LanguageConfigModel.h"
#include "core/data/PlayerCtr.h"
#include "core/data/SoldierCtr.h"
#include "core/services/DailyManager.h"
#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/tasks/Waits.h"
#include "platform/AdSdkHelper.h"
#include "platform/CloudConfigManager.h"
#include "platform/ThirdSdkLog.h"
#include "ui/framework/Tips.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/WindowManager.h"

QV_REGISTER_TYPE(Game, engine::Component);

void Game::SingletonAwake() {
    GameConfig();
    if (engine::Transform* t = transform().Find("LoadingUI/Slider")) {
        progress = t->gameObject().GetComponent<engine::Slider>();
    }
    if (engine::Transform* t = transform().Find("LoadingUI/Version")) {
        version = t->gameObject().GetComponent<engine::Text>();
    }
    if (version) version->SetText("Ver:" + std::string(GlobalConfig::Version));
}

void Game::GameConfig() {
    engine::Application::SetTargetFrameRate(60);
    engine::Input::multiTouchEnabled = false;
    GlobalConfig::resLoadWay = ResLoadType::Resources;
}

void Game::EnterGame() {
    engine::Log::Info("Game: reading the configuration");
    ConfigReader::LoadConfigData(ConfigReader::NoParamCallback(this, &Game::LoadCompleteCallback));
}

void Game::LoadCompleteCallback() {
    ConfigDataReload();
    PlayerDataSave();
    StartGameWithSave();
}

void Game::ConfigDataReload() {
    const ConfigData& data = *ConfigReader::configData;
    const size_t languageRows = data.Table_Language.size();
    const size_t buffRows = data.Table_Buff.size();
    // One loop serves both tables and runs to the longer length. With 3 language rows and 5 buff
    // rows it makes 5 passes; the last-row flag is true at index 2 for texts and at index 4 for
    // buffs. An empty table gets no Add call, and so no last-row flag.
    for (size_t i = 0; i < std::max(languageRows, buffRows); ++i) {
        if (i < languageRows) {
            LanguageConfigModel::Instance().Add(data.Table_Language[i], i + 1 == languageRows);
        }
        if (i < buffRows) BuffConfigModel::Instance().Add(data.Table_Buff[i], i + 1 == buffRows);
    }
    engine::Log::Info("Game: texts and buffs filled");
}

void Game::PlayerDataSave() {
    // The finish callback and the player's data are both handed over before LoadUserData is
    // called, so loading starts with them in place.
    GameSave::Init(GameSave::NoParamsCallback(this, &Game::SaveLoadFinished), {});
    GameSave::RegisterData(PlayerCtr::Instance());
    GameSave::LoadUserData();
}

void Game::SaveLoadFinished() {
    PlayerCtr::Instance().Init();
    L::Init();
    GlobalConfig::Instance().Init();
}

void Game::StartGameWithSave() {
    AdSdkHelper::AdSdkInit();
    SoldierCtr::Instance().Init();
    DailyManager::Init();
    UIRoot::Init();
    Tips::Init();
    // The callback holds a Ref instead of a bare this, so it can test whether the component still
    // exists when the configuration arrives and otherwise do nothing.
    CloudConfigManager::InitCloudConfig([game = engine::Ref<Game>(this)] {
        if (game) game->EnterGameMainWindow();
    });
}

void Game::EnterGameMainWindow() {
    engine::Log::Info("Game: filling the loading bar");
    const std::shared_ptr<PlayerModel> player = PlayerCtr::Instance().GetCurPlayerInfo();
    SendOnce(*player, "LoadingStart");
    if (progress) progress->SetValue(0.0f);
    StartTask(FillLoadingBar(engine::Ref<Game>(this), player), "FillLoadingBar");
}

void Game::SendOnce(PlayerModel& player, const std::string& eventName) {
    if (player.EventSendBefore(eventName)) return;
    ThirdSdkLog::SendEventLog(eventName, nlohmann::json(std::string()));
    // Marked after the send; a later call with the same name stops at the check above.
    player.RefreshEventSend(eventName);
}

engine::Task Game::FillLoadingBar(engine::Ref<Game> game, std::shared_ptr<PlayerModel> player) {
    for (;;) {
        engine::Slider& bar = *game->progress;
        bar.SetValue(bar.value() + kLoadingStep);
        // From 0, 33 steps of 0.03 give about 0.99 and the 34th reaches the end. The break comes
        // before the wait, so the finish steps run in that same frame.
        if (bar.value() >= 1.0f) break;
        co_await engine::NextFrame{};
    }
    SendOnce(*player, "LoadingFinish");
    if (engine::Transform* ui = game->transform().Find("LoadingUI")) {
        ui->gameObject().SetActive(false);
    }
    engine::Log::Info("Game: start-up done; opening the navigation bar");
    WindowManager::Instance().OpenWindow(WindowName::StickWindow);
}
