/*
 * Saved objects live in _saveData, while _loadData holds what was read from the file. Entry i of
 * registered_ carries the check and merge functions for entry i of _saveData._saveList, so the two
 * lists must stay in step. Init empties both, so objects are registered after it and before
 * LoadUserData. LoadUserData merges the file or starts a new player, then enables SaveGame and
 * starts the autosave loop.
 */
#include "core/data/GameSave.h"

#include <exception>

#include "core/data/SaveFile.h"
#include "core/services/GameTools.h"
#include "core/services/SingletonRegistry.h"
#include "engine/app/Application.h"
#include "engine/log/Log.h"
#include "engine/serial/Serialization.h"
#include "engine/tasks/Waits.h"

namespace serial = engine::serial;

using AutoSaveSystem = GameSave::AutoSaveSystem;
QV_REGISTER_TYPE(AutoSaveSystem, engine::Component);

const bool GameSave::resetRegistered_ = [] {
    SingletonRegistry::Register(&GameSave::Reset);
    return true;
}();

void GameSave::Reset() {
    _loadFinishCallBack = {};
    _initNewPlayerCallback = {};
    _saveData = {};
    _loadData = nullptr;
    // Only the pointer is dropped; the object is not destroyed here. The next load then creates
    // its own autosave object.
    autoSaveInstance = nullptr;
    registered_.clear();
    saveBlocked_ = false;
    loadDone_ = false;
    saveFailing_ = false;
}

std::filesystem::path GameSave::SavePath() {
    return engine::Application::persistentDataPath() / kFileName;
}

void GameSave::Init(NoParamsCallback finishCallBack, NoParamsCallback initNewPlayerCallback) {
    _loadFinishCallBack = std::move(finishCallBack);
    _initNewPlayerCallback = std::move(initNewPlayerCallback);
    // Cleared together with registered_ to keep the indexes of the two lists aligned.
    _saveData = {};
    registered_.clear();
}

void GameSave::LoadUserData() {
    const std::filesystem::path path = SavePath();
    const SaveFile::ReadResult file = SaveFile::Read(path);
    bool loaded = false;
    if (!file.exists) {
        engine::Log::Info("GameSave: no saved game; a new game starts");
    } else {
        // The bytes are parsed only if reading succeeded; otherwise the read error itself is the
        // problem.
        const std::string problem = file.error.empty() ? LoadBytes(file.bytes) : file.error;
        loaded = problem.empty();
        if (loaded) {
            engine::Log::Info("GameSave: loaded " + path.filename().string() + " (" +
                              std::to_string(file.bytes.size()) + " bytes)");
        } else {
            KeepDamaged(path, problem);
        }
    }
    // Covers both a missing file and an unusable one.
    if (!loaded) InitNewUserData();
    // Set before the callback, so a SaveGame made from inside it is not refused.
    loadDone_ = true;
    if (!_loadFinishCallBack) return;
    _loadFinishCallBack();
    // A second load finds the existing object and does not start another autosave loop.
    if (!autoSaveInstance) InitAutoSaveSystem();
}

// Returns an empty text on success. CheckLoaded examines every registered object before
// SetUserData merges the first, so a file that fails the checks changes none of the live data.
// Standard exceptions, including those thrown by a merge, are turned into the returned text.
std::string GameSave::LoadBytes(std::span<const uint8_t> bytes) {
    try {
        auto read = serial::Deserialize<SaveData>(bytes);
        if (!read) return read.error().Describe();
        _loadData = std::move(read).value();
        std::string problem = CheckLoaded();
        if (!problem.empty()) {
            _loadData = nullptr;
            return problem;
        }
        SetUserData();
        return {};
    } catch (const std::exception& e) {
        _loadData = nullptr;
        return e.what();
    }
}

std::string GameSave::CheckLoaded() {
    for (size_t i = 0; i < registered_.size(); ++i) {
        const serial::ClassInfo& type = *_saveData._saveList[i].type();
        const serial::AnyObject saved = GetDataInstanceByType(type);
        // One missing object makes the whole file unusable, while the content check after it is
        // optional for each type.
        if (!saved) return "it holds no " + std::string(type.name());
        if (registered_[i].problem) {
            std::string problem = registered_[i].problem(saved);
            if (!problem.empty()) return std::string(type.name()) + ": " + problem;
        }
    }
    return {};
}

void GameSave::SetUserData() {
    if (!_loadData) return;
    for (size_t i = 0; i < registered_.size(); ++i) {
        const serial::AnyObject saved = GetDataInstanceByType(*_saveData._saveList[i].type());
        if (saved) registered_[i].merge(saved);
    }
}

serial::AnyObject GameSave::GetDataInstanceByType(const serial::ClassInfo& type) {
    if (!_loadData) return {};
    for (const serial::AnyObject& object : _loadData->_saveList) {
        // Types are compared by address, which relies on one ClassInfo object per class. If the
        // file holds two objects of a type, the first is used.
        if (object.type() == &type) return object;
    }
    return {};
}

void GameSave::KeepDamaged(const std::filesystem::path& path, const std::string& reason) {
    std::string error;
    const auto aside = SaveFile::KeepAside(path, GameTools::GetTimeStampBySecond(), error);
    if (aside) {
        engine::Log::Warning("GameSave: the saved game " + path.filename().string() +
                             " cannot be used (" + reason + "); it is kept as " +
                             aside->filename().string() + " and a new game starts");
        return;
    }
    // Without a copy set aside, the next save would overwrite the player's only file, so saving
    // stays off until Reset.
    saveBlocked_ = true;
    engine::Log::Error("GameSave: the saved game " + path.filename().string() +
                       " cannot be used (" + reason + ") and cannot be kept aside (" + error +
                       "); a new game starts and is not saved over it");
}

void GameSave::InitNewUserData() {
    if (_initNewPlayerCallback) _initNewPlayerCallback();
}

bool GameSave::SaveGame() {
    // Before loading is done, _saveData does not yet hold the player's progress, and writing it
    // would replace the good file.
    if (saveBlocked_ || !loadDone_) return false;
    std::string error;
    try {
        const std::vector<uint8_t> bytes = serial::Serialize(_saveData);
        if (auto failure = SaveFile::WriteAtomic(SavePath(), bytes)) error = *failure;
    } catch (const std::exception& e) {
        error = e.what();
    }
    if (error.empty()) {
        if (saveFailing_) engine::Log::Info("GameSave: saving works again");
        saveFailing_ = false;
        return true;
    }
    // Logs only the first of a run of failures: three failed saves followed by a good one give one
    // error and one "works again".
    if (!saveFailing_) {
        engine::Log::Error("GameSave: the game could not be saved (" + error +
                           "); the previous save is kept and the next autosave tries again");
    }
    saveFailing_ = true;
    return false;
}

void GameSave::InitAutoSaveSystem() {
    engine::GameObject& object = engine::GameObject::Create("SaveSystem");
    object.AddComponent<AutoSaveSystem>();
    object.DontDestroyOnLoad();
    autoSaveInstance = &object;
}

void GameSave::AutoSaveSystem::Start() {
    StartTask(AutoSave());
}

engine::Task GameSave::AutoSaveSystem::AutoSave() {
    for (;;) {
        // Saves before the first wait, so a save is attempted as soon as the task starts. The
        // result is ignored because the next round tries again anyway.
        GameSave::SaveGame();
        co_await engine::WaitSeconds{delayTime};
    }
}
