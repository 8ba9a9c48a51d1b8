// The application as game code sees it: its directories (persistent data, streaming assets,
// resources), the target frame rate, and the request to quit.
#pragma once

#include <filesystem>
#include <string>

namespace engine {

class Application {
public:
    static int targetFrameRate() { return targetFrameRate_; }
    static void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

    // The app's private data directory (created on demand).
    static const std::filesystem::path& persistentDataPath() { return dataPath_; }
    // Where the built data files ship (ConfigJsons/game.bin).
    static const std::filesystem::path& streamingAssetsPath() { return streamingPath_; }
    // The root of resources loaded by path (templates, sprites, sounds...).
    static const std::filesystem::path& resourcesPath() { return resourcesPath_; }

    static void Quit() { quitRequested_ = true; }
    static bool quitRequested() { return quitRequested_; }

    // Set up by the program at start, and by tests.
    static void SetPaths(std::filesystem::path data, std::filesystem::path streaming,
                         std::filesystem::path resources);
    static void ResetQuit() { quitRequested_ = false; }

    // $XDG_DATA_HOME/quorvadel, or ~/.local/share/quorvadel when XDG_DATA_HOME is unset.
    static std::filesystem::path DefaultDataPath();

private:
    static inline int targetFrameRate_ = -1;
    static inline std::filesystem::path dataPath_;
    static inline std::filesystem::path streamingPath_;
    static inline std::filesystem::path resourcesPath_;
    static inline bool quitRequested_ = false;
};

}  // namespace engine
