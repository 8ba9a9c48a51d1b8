// Debugger: the facade through which the game writes developer messages. On the phone they are
// kept only in the diagnostics overlay's list; elsewhere they go to the engine log, and plain
// messages are also added to the list.
#pragma once

#include <string_view>

class Debugger {
public:
    // True in the phone builds; the desktop build leaves it false.
    static inline bool onDevice = false;

    static void Log(std::string_view message);
    static void LogError(std::string_view message);
    static void LogWarning(std::string_view message);
};
