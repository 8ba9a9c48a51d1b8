// Two runs of the real start-up in one data directory: the first creates the player and the save
// file, the second loads them and the player's progress is all there.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/data/ConfigReader.h"
#include "core/data/GameSave.h"
#include "core/data/PlayerCtr.h"
#include "core/data/SoldierCtr.h"
#include "core/services/SingletonRegistry.h"
#include "engine/app/Clock.h"
#include "engine/assets/Scene.h"
#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "platform/ThirdSdkLog.h"
#include "support/EngineTest.h"

namespace {

namespace fs = std::filesystem;

class SaveScenarioTest : public testing_support::EngineTest {
protected:
    static constexpr int64_t kFirstStart = 1700000000;

    SaveScenarioTest() {
        const fs::path data = dataDir() / "StreamingAssets" / "ConfigJsons";
        fs::create_directories(data);
        fs::copy_file(QV_GAME_BIN, data / "game.bin");
        engine::Clock::SetSource([this] { return nowMs_; });
    }
    ~SaveScenarioTest() override {
        run_.reset();
        SingletonRegistry::ResetAll();
        engine::Clock::SetSource({});
    }

    // Starts the game from its start-up scene and runs it until the loading screen is gone.
    void Boot() {
        SingletonRegistry::ResetAll();
        run_ = std::make_unique<engine::Engine>();
        ASSERT_NE(engine::LoadScene("Scenes/LaunchScene"), nullptr);
        for (int frame = 0; frame < 600 && !StartupDone(); ++frame) Frames(1);
        ASSERT_TRUE(StartupDone()) << "start-up did not finish";
    }
    // Ends the run: the process is gone, with nothing saved on the way out.
    void Quit() {
        run_.reset();
        SingletonRegistry::ResetAll();
        nowMs_ += 60 * 1000;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) run_->Frame(1.0f / 60.0f);
    }
    static bool StartupDone() {
        const engine::GameObject* launch = engine::GameObject::Find("GameLaunch");
        const engine::Transform* ui = launch ? launch->transform().Find("LoadingUI") : nullptr;
        return ConfigReader::configData && ui && !ui->gameObject().activeSelf();
    }
    static PlayerModel& Player() { return *PlayerCtr::Instance().GetCurPlayerInfo(); }

    int CountAnalytics(const std::string& eventName) const {
        std::ifstream in(dataDir() / ThirdSdkLog::kFileName);
        int count = 0;
        for (std::string line; std::getline(in, line);) {
            count += line.find("\"event\":\"" + eventName + "\"") != std::string::npos;
        }
        return count;
    }

private:
    std::unique_ptr<engine::Engine> run_;
    int64_t nowMs_ = kFirstStart * 1000;
};

TEST_F(SaveScenarioTest, SecondStartLoadsWhatTheFirstEarned) {
    ASSERT_FALSE(fs::exists(dataDir() / GameSave::kFileName));
    Boot();
    ASSERT_TRUE(fs::exists(dataDir() / GameSave::kFileName));
    EXPECT_EQ(Player().GetBasicInfo().name, "NewPlayer");
    EXPECT_EQ(CountAnalytics("LoadingStart"), 1);
    EXPECT_EQ(CountAnalytics("LoadingFinish"), 1);

    Player().AddRes(ResourcesType::Gold, 1234);
    Player().UpgradeSoldierLvl(1003);
    Player().AddChestInfo(1);
    Player().AddChestInfo(0);
    Player().BeginOpenChest(1);
    Frames(190);  // past the next autosave
    Quit();

    Boot();
    EXPECT_EQ(CountLog(engine::LogLevel::Info, "GameSave: loaded gamesave.save"), 1);
    EXPECT_EQ(CountLog(engine::LogLevel::Warning, "GameSave"), 0);
    PlayerModel& p = Player();
    EXPECT_EQ(p.GetBasicInfo().gold, 1800 + 1234);
    EXPECT_EQ(p.GetSoldierLvls().at(1003), 2);
    EXPECT_EQ(SoldierCtr::Instance().GetSoldierModelById(1003)->Lvl(), 2);
    const auto chests = p.GetAllChestInfo();
    ASSERT_EQ(chests.size(), 2u);
    EXPECT_EQ(chests[0]->Type(), 1);
    EXPECT_TRUE(chests[1]->BeginOpen());
    EXPECT_EQ(chests[1]->TgtTime(), kFirstStart + 900);
    EXPECT_EQ(p.GetCurOpenChestNum(), 1);
    // The once-only marks were kept: the second start sends neither event again.
    EXPECT_TRUE(p.EventSendBefore("LoadingStart"));
    EXPECT_TRUE(p.EventSendBefore("LoadingFinish"));
    EXPECT_EQ(CountAnalytics("LoadingStart"), 1);
    EXPECT_EQ(CountAnalytics("LoadingFinish"), 1);
    // The second start is a later one: the online stamp moved on.
    EXPECT_EQ(p.GetCurOnlineStamp(), kFirstStart + 60);
}

}  // namespace
