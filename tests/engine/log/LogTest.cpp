/*
 * Checks that log entries reach registered listeners and the log file unchanged. Listeners and the
 * file belong to the Log class itself, not to an object, so what one test registers would stay
 * active in the next. The listener tests therefore keep the id from AddListener and remove it
 * before their captured locals go out of scope.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/log/Log.h"

using engine::Log;
using engine::LogEntry;
using engine::LogLevel;

namespace {

TEST(Log, ListenersReceiveEveryLevelUntilRemoved) {
    std::vector<LogEntry> seen;
    const int id = Log::AddListener([&seen](const LogEntry& e) { seen.push_back(e); });
    Log::Info("a");
    Log::Warning("b");
    Log::Error("c");
    Log::Exception("d");
    Log::RemoveListener(id);
    Log::Info("after");
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[2].level, LogLevel::Error);
    EXPECT_EQ(seen[3].message, "d");
}

TEST(Log, AListenerThatLogsDoesNotRecurse) {
    int calls = 0;
    const int id = Log::AddListener([&calls](const LogEntry&) {
        // The warning logged here is not handed back to this listener, so the count stays at 1
        // instead of recursing without end.
        ++calls;
        Log::Warning("from a listener");
    });
    Log::Info("x");
    Log::RemoveListener(id);
    EXPECT_EQ(calls, 1);
}

TEST(Log, FileGetsUtf8MessagesExactly) {
    const auto path = std::filesystem::path(::testing::TempDir()) / "log-utf8.txt";
    // A file left by an earlier run could add lines and break the exact comparison below.
    std::filesystem::remove(path);
    ASSERT_TRUE(Log::SetFile(path.string()));
    const std::string message = "配置文件读取失败: ConfigJsons/game.bin ✓";
    Log::Error(message);
    ASSERT_TRUE(Log::SetFile(""));
    // Binary mode stops newline translation, so the bytes are compared as written.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "[error] " + message + "\n");
    EXPECT_FALSE(Log::SetFile("/nonexistent-dir/x/log.txt"));
}

}  // namespace
