/*
 * Runs tasks on one component of a persistent object. Initialize comes first: it creates the
 * object, keeps it across scene loads and adds the component, whose Awake publishes it as the
 * instance that callers and the duplicate check use.
 */
#include "core/services/CoroutineManager.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

QV_REGISTER_TYPE(CoroutineManager, engine::Component);

void CoroutineManager::Initialize() {
    if (instance) {
        engine::Log::Warning("Duplicate initialize CoroutineManager");
        return;
    }
    engine::GameObject& object = engine::GameObject::Create("CoroutineManager");
    object.DontDestroyOnLoad();
    object.AddComponent<CoroutineManager>();
}

void CoroutineManager::Awake() {
    instance = this;
}

engine::TaskHandle CoroutineManager::Run(engine::Task routine, std::string name) {
    return StartTask(std::move(routine), std::move(name));
}

void CoroutineManager::Terminate(std::string_view name) {
    StopTask(name);
}

void CoroutineManager::Terminate(engine::TaskHandle handle) {
    StopTask(handle);
}
