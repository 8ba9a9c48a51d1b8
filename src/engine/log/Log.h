// The engine log: levelled UTF-8 messages, written to stderr and an optional file, and handed to
// listeners (the diagnostics overlay copies errors from here).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error, Exception };

struct LogEntry {
    LogLevel level;
    std::string message;
};

class Log {
public:
    using Listener = std::function<void(const LogEntry&)>;

    static void Write(LogLevel level, std::string_view message);
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Exception(std::string_view message) { Write(LogLevel::Exception, message); }

    // Listeners receive every entry; the returned id removes the listener again.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);

    // Also writes every entry to this file (empty path: none). Returns false if it cannot be
    // opened.
    static bool SetFile(const std::string& path);
    // Entries below this level are not written to stderr (listeners and the file get all).
    static void SetConsoleLevel(LogLevel level);

    static std::string_view LevelName(LogLevel level);
};

}  // namespace engine
