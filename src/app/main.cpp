// quorvadel: parses the flags, sets up the directories, the log, the display and the host, loads
// the start-up scene (or the one --scene names) and runs the frame loop until the frame budget,
// the script or the game ends it.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "app/CommandLine.h"
#include "app/FirstFrameReport.h"
#include "app/FrameClock.h"
#include "app/ScriptRunner.h"
#include "core/data/ConfigReader.h"
#include "engine/app/Application.h"
#include "engine/assets/Scene.h"
#include "engine/host/DesktopHost.h"
#include "engine/host/HostLink.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/render/Display.h"
#include "engine/runtime/Engine.h"
#include "ui/framework/ScriptCommands.h"

namespace {

constexpr std::string_view kLaunchScene = "Scenes/LaunchScene";

int Fail(const std::string& reason) {
    std::fprintf(stderr, "quorvadel: %s\n", reason.c_str());
    return 1;
}

// The data directory, the built data files and the resources; an error text on failure.
std::optional<std::string> SetUpPaths(const CommandLine& cl) {
    const std::filesystem::path dataDir = cl.dataDir.empty()
                                              ? engine::Application::DefaultDataPath()
                                              : std::filesystem::path(cl.dataDir);
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (ec) return "cannot create data directory " + dataDir.string() + ": " + ec.message();
    const std::filesystem::path assets(cl.assetsDir.empty() ? QV_ASSETS_DIR : cl.assetsDir);
    if (!std::filesystem::is_directory(assets / "resources")) {
        return "no resources directory under " + assets.string();
    }
    // QV_STREAMING_ASSETS points the game at another build of its data files (tests use it).
    const char* streaming = std::getenv("QV_STREAMING_ASSETS");
    engine::Application::SetPaths(dataDir, streaming ? streaming : QV_STREAMING_ASSETS_DIR,
                                  assets / "resources");
    return std::nullopt;
}

void AddScriptCommands(ScriptRunner& script) {
    script.AddCommand("screenshot", [](const std::vector<std::string>& args) {
        if (args.size() != 1) return std::optional<std::string>("screenshot needs one file");
        if (!engine::Display::Screenshot(args[0])) {
            return std::optional<std::string>("cannot write screenshot " + args[0]);
        }
        return std::optional<std::string>();
    });
    script.AddCommand("tap", &ScriptCommands::Tap);
    script.AddCommand("drag", &ScriptCommands::Drag);
    script.AddCommand("expect-window", &ScriptCommands::ExpectWindowCommand);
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
    if (auto failure = SetUpPaths(*cl)) return Fail(*failure);
    if (cl->seed) engine::Random::SetSeed(*cl->seed);

    ScriptRunner script;
    AddScriptCommands(script);
    if (!cl->scriptFile.empty()) {
        if (auto failure = script.Load(cl->scriptFile)) return Fail(*failure);
    }

    // A window unless headless; headless runs draw offscreen only when a picture is asked for.
    const bool screenshots = !cl->screenshotFile.empty() || script.Uses("screenshot");
    const bool draws = !cl->headless || screenshots;
    if (draws) {
        engine::DisplayOptions options;
        options.mode = cl->headless ? engine::DisplayMode::Offscreen : engine::DisplayMode::Window;
        options.firstFrameInWindow = !screenshots;
        if (!engine::Display::Open(options, &error))
            return Fail("cannot open the display: " + error);
    }

    int status = 0;
    {
        engine::Engine engine;
        engine.world().AddHook(engine::FramePhase::Input, [&script] { script.Step(); });
        // The desktop stands in for the phone's host: a simulated ad network.
        engine::HostLink host(engine.world(), std::make_unique<engine::DesktopHost>());
        const std::string scene =
            cl->sceneName.empty() ? std::string(kLaunchScene) : "Scenes/" + cl->sceneName;
        if (!engine::LoadScene(scene)) return Fail("the scene " + scene + " is missing");

        FrameClock clock(cl->headless);
        for (int64_t frame = 0; !cl->frames || frame < *cl->frames; ++frame) {
            if (draws && !engine::Display::PumpEvents()) break;
            engine.Frame(clock.Tick());
            if (draws) engine::Display::Present();
            if (frame == 0) FirstFrameReport::Write();
            if (!script.error().empty()) {
                status = Fail(script.error());
                break;
            }
            // Without its configuration the game cannot go on; a windowed run keeps showing the
            // loading screen, a headless run has nothing left to do.
            if (cl->headless && ConfigReader::loadFailed()) {
                status = Fail(ConfigReader::loadError());
                break;
            }
            if (script.quit() || engine::Application::quitRequested()) break;
        }
        if (status == 0 && !cl->screenshotFile.empty() &&
            !engine::Display::Screenshot(cl->screenshotFile)) {
            status = Fail("cannot write screenshot " + cl->screenshotFile);
        }
    }
    engine::Display::Close();
    return status;
}
