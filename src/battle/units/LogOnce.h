// LogOnce: developer errors of the battle that would repeat every frame or for every unit (a
// table too short, a companion not built yet) are written once per key and process state.
#pragma once

#include <string_view>

class LogOnce {
public:
    // Writes `message` through Debugger::LogError the first time `key` is reported.
    static void Error(std::string_view key, std::string_view message);
};
