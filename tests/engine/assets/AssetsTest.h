// Fixture for the asset tests: a fresh world whose resources folder is tests/engine/assets/data,
// and an empty Awake journal.
#pragma once

#include <filesystem>

#include "engine/app/Application.h"
#include "engine/assets/AssetProbe.h"
#include "support/EngineTest.h"

namespace assets_test {

class AssetsTest : public testing_support::EngineTest {
protected:
    AssetsTest() {
        engine::Application::SetPaths(dataDir(), dataDir() / "StreamingAssets", DataRoot());
        Journal().clear();
    }

    static std::filesystem::path DataRoot() {
        return std::filesystem::path(__FILE__).parent_path() / "data";
    }
};

}  // namespace assets_test
