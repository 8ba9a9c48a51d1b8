// Test fixture for engine and game tests: a fresh world with a virtual clock, a temporary data
// directory, frame stepping, lookup of objects by path and the captured log.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log/Log.h"
#include "engine/runtime/Engine.h"

namespace testing_support {

class EngineTest : public ::testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    // Runs n frames of the virtual clock (1/60 s each unless given).
    void Step(int frames = 1, float frameSeconds = 1.0f / 60.0f);
    // Runs frames until at least `seconds` of real (unscaled) time have passed.
    void StepSeconds(float seconds, float frameSeconds = 1.0f / 60.0f);

    // An active or inactive object by slash path from a root ("Root/Child/Leaf"), or null.
    engine::GameObject* Find(std::string_view path) const;

    const std::vector<engine::LogEntry>& log() const { return log_; }
    // Captured entries at this level whose text contains `part`.
    int CountLog(engine::LogLevel level, std::string_view part = {}) const;
    void ClearLog() { log_.clear(); }

    const std::filesystem::path& dataDir() const { return dataDir_; }
    engine::World& world() { return engine_->world(); }

private:
    std::filesystem::path dataDir_;
    std::vector<engine::LogEntry> log_;
    int listener_ = 0;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace testing_support
