/*
 * Control passes from LoadConfigData to StartLoadConfig, then to the helper's Awake and its
 * LoadConfig task, which ends in either Finish or Fail. They share their results through the
 * static members, which the registered reset clears.
 */
#include "core/data/ConfigReader.h"

#include <utility>

#include "core/services/SingletonRegistry.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/serial/Serialization.h"
#include "engine/tasks/Waits.h"

// Tests start each run of the game with nothing loaded.
const bool ConfigReader::resetRegistered_ = [] {
    // Registration happens as a side effect of initializing the static bool.
    SingletonRegistry::Register([] {
        configData.reset();
        _loadFinishCallback = {};
        loadError_.clear();
    });
    return true;
}();

void ConfigReader::LoadConfigData(NoParamCallback callback) {
    _loadFinishCallback = std::move(callback);
    StartLoadConfig();
}

void ConfigReader::StartLoadConfig() {
    // An error left from an earlier attempt would make loadFailed() true while the new load is
    // still running.
    loadError_.clear();
    engine::GameObject& instance = engine::GameObject::Create("LoadConfigInstance");
    // The task runs on this object, so it has to survive a scene change during the load.
    instance.DontDestroyOnLoad();
    instance.AddComponent<ConfigReaderHelper>();
}

std::string ConfigReader::ConfigFilePath() {
    return engine::Application::streamingAssetsPath().string() + "/ConfigJsons/game.bin";
}

void ConfigReader::Finish(std::shared_ptr<const ConfigData> data) {
    // Published before the continuation runs, so the continuation can already read the tables.
    configData = std::move(data);
    _loadFinishCallback();
}

void ConfigReader::Fail(const std::string& reason) {
    // The fixed prefix keeps this text from being empty, which loadFailed() relies on.
    loadError_ = "Cannot load the configuration data file " + ConfigFilePath() + ": " + reason;
    engine::Log::Error(loadError_);
}

void ConfigReader::ConfigReaderHelper::Awake() {
    StartTask(LoadConfig());
}

engine::Task ConfigReader::ConfigReaderHelper::LoadConfig() {
    request = engine::WebRequest::Get(engine::WebRequest::FileUrl(ConfigFilePath()));
    while (!request->isDone()) co_await engine::EndOfFrame{};
    if (!request->error().empty()) {
        Fail(request->error());
        co_return;
    }
    auto data = engine::serial::Deserialize<ConfigData>(request->data());
    if (!data) {
        Fail("the data is damaged " + data.error().Describe());
        co_return;
    }
    const std::vector<ConfigData::Problem> problems = data.value()->Validate();
    if (!problems.empty()) {
        std::string reason = "the tables are not usable: " + problems.front().Describe();
        // All problems are joined into one reason, so a single log entry lists everything to
        // correct.
        for (size_t i = 1; i < problems.size(); ++i) reason += "; " + problems[i].Describe();
        Fail(reason);
        co_return;
    }
    Finish(std::move(data).value());
    co_await engine::NextFrame{};
}
