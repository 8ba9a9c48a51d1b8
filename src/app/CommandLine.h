// The flags of quorvadel.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct CommandLine {
    bool headless = false;
    std::optional<int64_t> frames;
    std::string dataDir;
    std::string assetsDir;
    std::string scriptFile;
    std::string logFile;
    std::string screenshotFile;
    // The scene started instead of the start-up scene (a template under Scenes/).
    std::string sceneName;
    std::optional<uint64_t> seed;

    // Parses argv; on a bad flag returns nothing and sets `error` to a one-line reason.
    static std::optional<CommandLine> Parse(const std::vector<std::string>& args,
                                            std::string& error);
    static const char* Usage();
};
