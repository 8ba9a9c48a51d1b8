// CloudConfigManager: owns the remote configuration for the whole run. The record holds the
// defaults from the start, so a reader never finds none; the download at the end of start-up
// (LoadCloudConfigPlugin) replaces it at most once, and then runs the start-up continuation.
#pragma once

#include <functional>

#include "platform/CloudConfigData.h"

class CloudConfigManager {
public:
    using Callback = std::function<void()>;

    static inline CloudConfigData configData;
    // The start-up continuation, run once when the download has finished or failed.
    static inline Callback finishCallback;

    // Stores the continuation and creates the persistent loader object "LoadCloudConfigPlugin".
    static void InitCloudConfig(Callback callback);

private:
    static void Reset();
    static const bool resetRegistered_;
};
