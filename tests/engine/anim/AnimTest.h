// Fixture for the animation tests: a fresh world whose resources folder is
// tests/engine/anim/data, and animators made from controller JSON.
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/anim/EventProbe.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "support/EngineTest.h"

namespace anim_test {

class AnimTest : public testing_support::EngineTest {
protected:
    AnimTest() {
        engine::Application::SetPaths(dataDir(), dataDir() / "StreamingAssets", DataRoot());
    }

    static std::filesystem::path DataRoot() {
        return std::filesystem::path(__FILE__).parent_path() / "data";
    }

    // An object "Model" with an EventProbe and an animator playing `json`.
    engine::Animator& Make(std::string_view json) {
        engine::GameObject& model = engine::GameObject::Create("Model");
        probe = &model.AddComponent<EventProbe>();
        engine::Animator& animator = model.AddComponent<engine::Animator>();
        auto controller = engine::RuntimeAnimatorController::Parse(json, "test");
        EXPECT_NE(controller, nullptr);
        animator.SetRuntimeAnimatorController(std::move(controller));
        return animator;
    }

    EventProbe* probe = nullptr;
};

}  // namespace anim_test
