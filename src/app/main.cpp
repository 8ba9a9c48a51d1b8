// quorvadel: parses the flags, sets up the directories and the log, builds the start-up scene
// and runs the frame loop until the frame budget, the script or the game ends it.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "app/CommandLine.h"
#include "app/FrameClock.h"
#include "app/ScriptRunner.h"
#include "core/data/ConfigReader.h"
#include "engine/app/Application.h"
#include "engine/app/Engine.h"
#include "engine/assets/Scene.h"
#include "engine/host/DesktopHost.h"
#include "engine/host/HostLink.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"

namespace {

constexpr std::string_view kLaunchScene = "Scenes/LaunchScene";

int Fail(const std::string& reason) {
    std::fprintf(stderr, "quorvadel: %s\n", reason.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto cl = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!cl) {
        std::fprintf(stderr, "quorvadel: %s\n%s\n", error.c_str(), CommandLine::Usage());
        return 2;
    }
    if (!engine::Log::SetFile(cl->logFile)) return Fail("cannot open log file " + cl->logFile);

    const std::filesystem::path dataDir = cl->dataDir.empty()
                                              ? engine::Application::DefaultDataPath()
                                              : std::filesystem::path(cl->dataDir);
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (ec) return Fail("cannot create data directory " + dataDir.string() + ": " + ec.message());
    const std::filesystem::path assets(cl->assetsDir.empty() ? QV_ASSETS_DIR : cl->assetsDir);
    if (!std::filesystem::is_directory(assets / "resources")) {
        return Fail("no resources directory under " + assets.string());
    }
    // QV_STREAMING_ASSETS points the game at another build of its data files (tests use it).
    const char* streaming = std::getenv("QV_STREAMING_ASSETS");
    engine::Application::SetPaths(dataDir, streaming ? streaming : QV_STREAMING_ASSETS_DIR,
                                  assets / "resources");
    if (cl->seed) engine::Random::SetSeed(*cl->seed);

    ScriptRunner script;
    if (!cl->scriptFile.empty()) {
        if (auto failure = script.Load(cl->scriptFile)) return Fail(*failure);
    }

    engine::Engine engine;
    engine.world().AddHook(engine::FramePhase::Input, [&script] { script.Step(); });

    // The desktop stands in for the phone's host: a simulated ad network.
    engine::HostLink host(engine.world(), std::make_unique<engine::DesktopHost>());
    if (!engine::LoadScene(kLaunchScene))
        return Fail("the start-up scene " + std::string(kLaunchScene) + " is missing");

    FrameClock clock(cl->headless);
    for (int64_t frame = 0; !cl->frames || frame < *cl->frames; ++frame) {
        engine.Frame(clock.Tick());
        if (!script.error().empty()) return Fail(script.error());
        // Without its configuration the game cannot go on; a windowed run keeps showing the
        // loading screen, a headless run has nothing left to do.
        if (cl->headless && ConfigReader::loadFailed()) return Fail(ConfigReader::loadError());
        if (script.quit() || engine::Application::quitRequested()) break;
    }
    return 0;
}
