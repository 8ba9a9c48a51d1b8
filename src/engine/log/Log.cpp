/*
 * Passes each message to stderr, then to the file if one is open, then to the listeners, all from
 * one static state. The console level holds back only the stderr line.
 */
#include "engine/log/Log.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <vector>

namespace engine {
namespace {

struct LogState {
    std::vector<std::pair<int, Log::Listener>> listeners;
    int nextId = 1;
    std::unique_ptr<std::ofstream> file;
    LogLevel consoleLevel = LogLevel::Info;
    bool writing = false;
};

LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

std::string_view Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
        case LogLevel::Exception:
            return "exception";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view message) {
    LogState& s = State();
    // Relies on LogLevel being declared from least to most severe.
    if (level >= s.consoleLevel) {
        std::cerr << '[' << LevelName(level) << "] " << message << '\n';
    }
    if (s.file) {
        *s.file << '[' << LevelName(level) << "] " << message << '\n';
        // Flushed after each entry, so the lines before a crash are not lost in the stream's
        // buffer.
        s.file->flush();
    }
    // A listener that logs must not recurse into the listeners.
    if (s.writing) return;
    // Clears the flag even when a listener throws; otherwise listeners would get nothing more. A
    // message logged by a listener meanwhile still reaches stderr and the file.
    struct Guard {
        bool& flag;
        ~Guard() { flag = false; }
    } guard{s.writing = true};
    const LogEntry entry{level, std::string(message)};
    // Looping over a copy lets a listener add or remove listeners. One removed during the loop
    // still gets this entry; one added waits for the next.
    const auto listeners = s.listeners;
    for (const auto& [id, listener] : listeners) {
        listener(entry);
    }
}

int Log::AddListener(Listener listener) {
    LogState& s = State();
    s.listeners.emplace_back(s.nextId, std::move(listener));
    // Ids only count up from 1, so an old id cannot remove a newer listener.
    return s.nextId++;
}

void Log::RemoveListener(int id) {
    auto& l = State().listeners;
    std::erase_if(l, [id](const auto& entry) { return entry.first == id; });
}

bool Log::SetFile(const std::string& path) {
    LogState& s = State();
    // The old file is closed first, so a failed open leaves no log file at all. The new one is
    // opened for appending, which keeps its earlier contents.
    s.file.reset();
    if (path.empty()) return true;
    auto file = std::make_unique<std::ofstream>(path, std::ios::app | std::ios::binary);
    if (!*file) return false;
    s.file = std::move(file);
    return true;
}

void Log::SetConsoleLevel(LogLevel level) {
    State().consoleLevel = level;
}

}  // namespace engine
