/*
 * Keeps the reset callbacks in one mutex-guarded list created on first use, so registration also
 * works during static initialisation.
 */
#include "core/services/SingletonRegistry.h"

#include <mutex>
#include <vector>

namespace {
struct Registry {
    std::mutex mutex;
    std::vector<std::function<void()>> resets;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}
}  // namespace

void SingletonRegistry::Register(std::function<void()> reset) {
    Registry& r = TheRegistry();
    const std::lock_guard lock(r.mutex);
    r.resets.push_back(std::move(reset));
}

void SingletonRegistry::ResetAll() {
    Registry& r = TheRegistry();
    std::vector<std::function<void()>> resets;
    {
        // The list is copied and the lock released first, so a reset may call Register without
        // deadlocking.
        const std::lock_guard lock(r.mutex);
        resets = r.resets;
    }
    for (auto it = resets.rbegin(); it != resets.rend(); ++it) (*it)();
}
