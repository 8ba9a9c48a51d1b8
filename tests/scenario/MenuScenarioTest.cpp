// The real start-up of a new player ends on the navigation bar and the chapter page; launching
// from the chapter page closes both and asks for exactly one battle.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <tuple>
#include <vector>

#include "core/data/ConfigReader.h"
#include "core/data/PlayerCtr.h"
#include "core/services/CallBack.h"
#include "core/services/EventCenter.h"
#include "core/services/SingletonRegistry.h"
#include "engine/app/Engine.h"
#include "engine/assets/Scene.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIAutomation.h"
#include "support/EngineTest.h"
#include "ui/framework/WindowManager.h"
#include "ui/screens/ToBattleWindow.h"

namespace {

namespace fs = std::filesystem;

using Launch = std::tuple<int32_t, int32_t, bool>;

class MenuScenarioTest : public testing_support::EngineTest {
protected:
    MenuScenarioTest() {
        const fs::path data = dataDir() / "StreamingAssets" / "ConfigJsons";
        fs::create_directories(data);
        fs::copy_file(QV_GAME_BIN, data / "game.bin");
    }
    ~MenuScenarioTest() override {
        run_.reset();
        SingletonRegistry::ResetAll();
    }

    void Boot() {
        SingletonRegistry::ResetAll();
        run_ = std::make_unique<engine::Engine>();
        ASSERT_NE(engine::LoadScene("Scenes/LaunchScene"), nullptr);
        for (int frame = 0; frame < 600 && !StartupDone(); ++frame) Frames(1);
        ASSERT_TRUE(StartupDone()) << "start-up did not finish";
        Frames(2);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) run_->Frame(1.0f / 60.0f);
    }
    static bool StartupDone() {
        const engine::GameObject* launch = engine::GameObject::Find("GameLaunch");
        const engine::Transform* ui = launch ? launch->transform().Find("LoadingUI") : nullptr;
        return ConfigReader::configData && ui && !ui->gameObject().activeSelf();
    }
    static bool Shown(WindowName name) {
        const BaseWindow* window = WindowManager::Instance().GetWindow(name);
        return window && window->IsVisible();
    }
    static engine::Transform* View(WindowName name) {
        const BaseWindow* window = WindowManager::Instance().GetWindow(name);
        return window ? window->GetRoot() : nullptr;
    }
    // Records every BATTLE_SCENCE_CREATE heard by the battle's receiver type.
    void ListenForLaunch() {
        const engine::TypeInfo* receiver = engine::TypeRegistry::Find("BattleSceneControl");
        if (!receiver) {
            engine::TypeRegistry::Register(battleReceiver_);
            receiver = &battleReceiver_;
        }
        EventCenter::AddListener(
            GameEventType::BATTLE_SCENCE_CREATE, *receiver,
            CallBack<int32_t, int32_t, bool>(engine::CallbackToken{this, 1},
                                             [this](int32_t chapter, int32_t level, bool again) {
                                                 launches_.emplace_back(chapter, level, again);
                                             }));
    }

    std::vector<Launch> launches_;

private:
    std::unique_ptr<engine::Engine> run_;
    engine::TypeInfo battleReceiver_{"BattleSceneControl", nullptr, {}};
};

TEST_F(MenuScenarioTest, NewPlayerLandsOnChapterPageAndLaunchesOnce) {
    Boot();
    ASSERT_TRUE(Shown(WindowName::StickWindow));
    ASSERT_TRUE(Shown(WindowName::ToBattleWindow));

    engine::Transform* bar = View(WindowName::StickWindow);
    ASSERT_NE(bar, nullptr);
    const engine::Transform* gold = bar->Find("Top/Text-Gold");
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->gameObject().GetComponent<engine::Text>()->text(), "1800");

    auto* page = dynamic_cast<ToBattleWindow*>(
        WindowManager::Instance().GetWindow(WindowName::ToBattleWindow));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->dots().size(), 2u);

    ListenForLaunch();
    engine::Transform* launch = View(WindowName::ToBattleWindow)->Find("LowerPart/Btn_toBattle");
    ASSERT_NE(launch, nullptr);
    engine::GameObject& button = launch->gameObject();
    EXPECT_TRUE(engine::UIAutomation::Tap(button));
    engine::UIAutomation::Tap(button);
    Frames(30);

    EXPECT_FALSE(Shown(WindowName::StickWindow));
    EXPECT_FALSE(Shown(WindowName::ToBattleWindow));
    ASSERT_EQ(launches_.size(), 1u);
    EXPECT_EQ(launches_[0], Launch(1, 0, false));
}

}  // namespace
