/*
 * Keeps a process-wide set of reported keys and logs a message only when its key is new to the
 * set.
 */
#include "battle/units/LogOnce.h"

#include <set>
#include <string>

#include "core/services/Debugger.h"
#include "core/services/SingletonRegistry.h"

namespace {

std::set<std::string, std::less<>>& Reported() {
    static std::set<std::string, std::less<>>* reported = [] {
        auto* keys = new std::set<std::string, std::less<>>();
        // Empties the set in place, so the static pointer stays valid afterwards.
        SingletonRegistry::Register([keys] { keys->clear(); });
        return keys;
    }();
    return *reported;
}

}  // namespace

void LogOnce::Error(std::string_view key, std::string_view message) {
    if (Reported().emplace(key).second) Debugger::LogError(message);
}
