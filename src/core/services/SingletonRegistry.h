// The resets of all process-wide game state: every plain singleton, the event table and the
// diagnostics list register one here when they first come into being. The game never resets
// them; tests call ResetAll between tests so that each starts from a fresh process state.
#pragma once

#include <functional>

class SingletonRegistry {
public:
    // Adds a reset; resets run in the reverse order of registration.
    static void Register(std::function<void()> reset);
    static void ResetAll();
};
