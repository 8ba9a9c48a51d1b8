/*
 * Builds the world a test runs in and takes it down again. The constructor starts capturing the
 * log and sets the application paths before it creates the engine, so messages logged while the
 * engine is built are captured too. Step and StepSeconds drive that engine frame by frame, and
 * Find and CountLog look at its objects and at the captured entries.
 */
#include "support/EngineTest.h"

#include <cstdlib>
#include <random>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace testing_support {
namespace {
std::filesystem::path MakeTempDir() {
    std::random_device rd;
    const auto base = std::filesystem::temp_directory_path();
    for (;;) {
        auto dir = base / ("quorvadel-test-" + std::to_string(rd()));
        // False means the name was already taken, so another number is drawn; other failures
        // throw.
        if (std::filesystem::create_directory(dir)) return dir;
    }
}

std::filesystem::path AssetsDir() {
    const char* env = std::getenv("QV_ASSETS");
    return env ? std::filesystem::path(env) : std::filesystem::path("assets");
}
}  // namespace

EngineTest::EngineTest() : dataDir_(MakeTempDir()) {
    listener_ = engine::Log::AddListener([this](const engine::LogEntry& e) { log_.push_back(e); });
    engine::Application::SetPaths(dataDir_, dataDir_ / "StreamingAssets",
                                  AssetsDir() / "resources");
    engine::Application::ResetQuit();
    engine_ = std::make_unique<engine::Engine>();
}

EngineTest::~EngineTest() {
    // The engine goes first, while the listener still captures into log_ and the directory still
    // exists.
    engine_.reset();
    engine::Log::RemoveListener(listener_);
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(dataDir_, ec);
}

void EngineTest::Step(int frames, float frameSeconds) {
    for (int i = 0; i < frames; ++i) engine_->Frame(frameSeconds);
}

void EngineTest::StepSeconds(float seconds, float frameSeconds) {
    // The microsecond of slack keeps rounding in the summed frame times from costing an extra
    // frame.
    const double end = engine::Time::realtimeSinceStartup() + seconds - 1e-6;
    while (engine::Time::realtimeSinceStartup() < end) engine_->Frame(frameSeconds);
}

engine::GameObject* EngineTest::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (engine::GameObject* root : engine_->world().roots()) {
        if (root->name() != rootName) continue;
        if (slash == std::string_view::npos) return root;
        // When the rest of the path is not found here, the search goes on to other roots of the
        // same name.
        if (engine::Transform* t = root->transform().Find(path.substr(slash + 1))) {
            return &t->gameObject();
        }
    }
    return nullptr;
}

int EngineTest::CountLog(engine::LogLevel level, std::string_view part) const {
    int n = 0;
    for (const auto& e : log_) {
        if (e.level == level && e.message.find(part) != std::string::npos) ++n;
    }
    return n;
}

}  // namespace testing_support
