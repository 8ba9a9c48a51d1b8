/*
 * Routes each message by onDevice, to the overlay's list or to the engine log.
 */
#include "core/services/Debugger.h"

#include <string>

#include "core/services/DebugManager.h"
#include "core/services/SingletonRegistry.h"
#include "engine/log/Log.h"

namespace {
const bool registered = [] {
    SingletonRegistry::Register([] { Debugger::onDevice = false; });
    return true;
}();
}  // namespace

void Debugger::Log(std::string_view message) {
    if (!onDevice) engine::Log::Info(message);
    DebugManager::Log(std::string(message));
}

void Debugger::LogError(std::string_view message) {
    if (onDevice) {
        DebugManager::Log(std::string(message));
    } else {
        // Not added to the list here: DebugManager's listener, once started, copies engine errors
        // into it, and a direct call would list them twice.
        engine::Log::Error(message);
    }
}

void Debugger::LogWarning(std::string_view message) {
    if (onDevice) {
        DebugManager::Log(std::string(message));
    } else {
        engine::Log::Warning(message);
    }
}
