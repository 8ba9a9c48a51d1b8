/*
 * Stores the program-wide directories and derives the default data path from the environment,
 * without touching the disk.
 */
#include "engine/app/Application.h"

#include <cstdlib>

namespace engine {

void Application::SetPaths(std::filesystem::path data, std::filesystem::path streaming,
                           std::filesystem::path resources) {
    dataPath_ = std::move(data);
    streamingPath_ = std::move(streaming);
    resourcesPath_ = std::move(resources);
}

std::filesystem::path Application::DefaultDataPath() {
    // An empty variable counts as unset. Without HOME the path is relative to the working
    // directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        return std::filesystem::path(xdg) / "quorvadel";
    }
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local" / "share" / "quorvadel";
}

}  // namespace engine
