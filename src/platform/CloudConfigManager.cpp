/*
 * Passes the start-up continuation to a newly created loader object through a static field, and
 * registers a reset that empties both the record and the continuation.
 */
#include "platform/CloudConfigManager.h"

#include <utility>

#include "core/services/SingletonRegistry.h"
#include "engine/core/GameObject.h"
#include "platform/LoadCloudConfigPlugin.h"

const bool CloudConfigManager::resetRegistered_ = [] {
    SingletonRegistry::Register(&CloudConfigManager::Reset);
    return true;
}();

void CloudConfigManager::Reset() {
    configData = {};
    finishCallback = {};
}

void CloudConfigManager::InitCloudConfig(Callback callback) {
    // Stored before the component is added, because the loader's Awake takes it at once when no
    // host is set.
    finishCallback = std::move(callback);
    engine::GameObject& loader = engine::GameObject::Create("LoadCloudConfigPlugin");
    loader.DontDestroyOnLoad();
    loader.AddComponent<LoadCloudConfigPlugin>();
}
