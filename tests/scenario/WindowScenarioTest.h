// Fixture of the window scenarios: the real start-up in a temporary data directory with a
// scripted host, run until the loading screen is gone, then the game driven as a player would:
// taps through the event system on objects named by their path under the UI root.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "core/data/ConfigReader.h"
#include "core/data/PlayerCtr.h"
#include "core/services/SingletonRegistry.h"
#include "engine/app/Clock.h"
#include "engine/assets/Scene.h"
#include "engine/core/GameObject.h"
#include "engine/host/HostLink.h"
#include "engine/host/ScriptedHost.h"
#include "engine/runtime/Engine.h"
#include "support/EngineTest.h"
#include "ui/framework/ScriptCommands.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/WindowManager.h"

class WindowScenarioTest : public testing_support::EngineTest {
protected:
    WindowScenarioTest() {
        const std::filesystem::path data = dataDir() / "StreamingAssets" / "ConfigJsons";
        std::filesystem::create_directories(data);
        std::filesystem::copy_file(QV_GAME_BIN, data / "game.bin");
        engine::Clock::SetSource([] { return int64_t{1700000000} * 1000; });
    }
    ~WindowScenarioTest() override {
        Quit();
        engine::Clock::SetSource({});
    }

    void Boot() {
        LoadLaunchScene();
        FinishStartup();
    }
    // Loads the start-up scene in a new run; start-up then goes on frame by frame.
    void LoadLaunchScene() {
        SingletonRegistry::ResetAll();
        run_ = std::make_unique<engine::Engine>();
        link_ = std::make_unique<engine::HostLink>(run_->world(),
                                                   std::make_unique<engine::ScriptedHost>());
        ASSERT_NE(engine::LoadScene("Scenes/LaunchScene"), nullptr);
    }
    // Runs frames until start-up is over.
    void FinishStartup() {
        for (int frame = 0; frame < 600 && !StartupDone(); ++frame) Frames(1);
        ASSERT_TRUE(StartupDone()) << "start-up did not finish";
    }
    // Ends the run as a killed process would: nothing is saved on the way out.
    void Quit() {
        link_.reset();
        run_.reset();
        SingletonRegistry::ResetAll();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) run_->Frame(1.0f / 60.0f);
    }
    // A tap as a script's "tap PATH" makes it; it lands in the next frame.
    void Tap(const std::string& path) {
        const std::optional<std::string> error = ScriptCommands::TapPath(path);
        ASSERT_FALSE(error) << *error;
        Frames(1);
    }
    static bool Visible(const std::string& window) { return !ScriptCommands::ExpectWindow(window); }
    // The names of the windows shown now, for failure messages.
    static std::string VisibleWindows() {
        std::string names;
        for (int32_t n = 1; n <= static_cast<int32_t>(WindowName::GuanZhuWindow); ++n) {
            const std::string name = ToString(static_cast<WindowName>(n));
            if (Visible(name)) names += (names.empty() ? "" : ", ") + name;
        }
        return names;
    }
    // The slash path of `object` under the UI root, as taps name it.
    static std::string PathOf(const engine::Transform& object) {
        std::string path = object.gameObject().name();
        for (const engine::Transform* at = object.parent(); at && at != UIRoot::transform.get();
             at = at->parent()) {
            path = at->gameObject().name() + "/" + path;
        }
        return path;
    }
    static PlayerModel& Player() { return *PlayerCtr::Instance().GetCurPlayerInfo(); }
    // The root of window `name` while it is shown, else null.
    static engine::Transform* View(WindowName name) {
        const BaseWindow* window = WindowManager::Instance().GetWindow(name);
        return window && window->IsVisible() ? window->GetRoot() : nullptr;
    }
    // The tap path of `child` in the shown window `name`, or a path that names what is missing.
    static std::string PathIn(WindowName name, const std::string& child) {
        engine::Transform* view = View(name);
        engine::Transform* found = view ? view->Find(child) : nullptr;
        return found ? PathOf(*found) : "(no " + child + ")";
    }
    engine::ScriptedHost& host() { return static_cast<engine::ScriptedHost&>(link_->host()); }

    // Start-up is over: the configuration is read and the loading interface hidden.
    static bool StartupDone() {
        const engine::GameObject* launch = engine::GameObject::Find("GameLaunch");
        const engine::Transform* ui = launch ? launch->transform().Find("LoadingUI") : nullptr;
        return ConfigReader::configData && ui && !ui->gameObject().activeSelf();
    }

private:
    std::unique_ptr<engine::Engine> run_;
    std::unique_ptr<engine::HostLink> link_;
};
