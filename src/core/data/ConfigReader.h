// ConfigReader: loads the configuration data file (streaming assets + "/ConfigJsons/game.bin")
// once at start-up into configData and then runs the start-up continuation. The load runs as a
// task of a ConfigReaderHelper on the persistent object "LoadConfigInstance": a file:// GET,
// checked at the end of every frame until done, then the MS-NRBF read and the validation of the
// tables. A load that fails (the file cannot be read, holds no ConfigData, or its tables lack rows
// the game relies on) logs one error naming the file and the reason, leaves configData empty,
// never runs the continuation and reads as loadFailed(), so that the program can stop.
#pragma once

#include <memory>
#include <string>

#include "core/data/ConfigData.h"
#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/net/WebRequest.h"

class ConfigReader {
public:
    using NoParamCallback = engine::Callback<>;
    class ConfigReaderHelper;

    // The loaded tables; empty until the load has finished, read-only afterwards.
    static inline std::shared_ptr<const ConfigData> configData;

    // Stores the continuation and starts the load.
    static void LoadConfigData(NoParamCallback callback);
    // Creates the persistent "LoadConfigInstance" with its ConfigReaderHelper, which starts
    // loading at once.
    static void StartLoadConfig();

    // Whether the last load failed, and the logged reason.
    static bool loadFailed() { return !loadError_.empty(); }
    static const std::string& loadError() { return loadError_; }

    // Streaming assets + "/ConfigJsons/game.bin".
    static std::string ConfigFilePath();

private:
    static void Finish(std::shared_ptr<const ConfigData> data);
    static void Fail(const std::string& reason);

    static inline NoParamCallback _loadFinishCallback;
    static inline std::string loadError_;
    static const bool resetRegistered_;
};

class ConfigReader::ConfigReaderHelper : public engine::Component {
public:
    // The GET of the file.
    std::shared_ptr<engine::WebRequest> request;

    void Awake() override;

private:
    engine::Task LoadConfig();
};
