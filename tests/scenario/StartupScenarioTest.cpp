// Start-up as the real game runs it: the version label from the first frame; every text and buff
// row read in, each table closed on its last row; the loading bar waiting for a remote
// configuration that stalls, then filling a step a frame, and the navigation bar opening only on
// the frame the bar is full; "StartGame" reported once per player, not again on later runs.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "core/data/BuffConfigModel.h"
#include "core/data/ConfigReader.h"
#include "core/data/LanguageConfigModel.h"
#include "core/services/Game.h"
#include "engine/app/Application.h"
#include "engine/app/Settings.h"
#include "engine/net/SilentServer.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "platform/LoadCloudConfigPlugin.h"
#include "platform/ThirdSdkLog.h"
#include "scenario/WindowScenarioTest.h"

namespace {

class StartupScenarioTest : public WindowScenarioTest {
protected:
    ~StartupScenarioTest() override {
        Quit();
        std::filesystem::remove(dataDir() / engine::Settings::kFileName);
        engine::Settings::Reload();
    }

    static engine::Transform& Loading() {
        return *engine::GameObject::Find("GameLaunch")->transform().Find("LoadingUI");
    }
    static float Bar() { return Loading().Find("Slider")->GetComponent<engine::Slider>()->value(); }
    static bool BarOpen() { return Visible("StickWindow"); }
    // How many "StartGame" records the analytics file of the data directory holds.
    static int StartGameRecords() {
        std::ifstream in(engine::Application::persistentDataPath() / ThirdSdkLog::kFileName);
        int records = 0;
        for (std::string line; std::getline(in, line);) {
            records += nlohmann::json::parse(line)["event"] == "StartGame" ? 1 : 0;
        }
        return records;
    }
};

TEST_F(StartupScenarioTest, TheVersionShowsFromTheFirstFrameAndEveryTableRowIsReadIn) {
    LoadLaunchScene();
    Frames(1);
    EXPECT_EQ(Loading().Find("Version")->GetComponent<engine::Text>()->text(), "Ver:1.0.48");
    EXPECT_TRUE(Loading().gameObject().activeSelf());
    FinishStartup();

    const ConfigData& tables = *ConfigReader::configData;
    const LanguageConfigModel& texts = LanguageConfigModel::Instance();
    const BuffConfigModel& buffs = BuffConfigModel::Instance();
    ASSERT_NE(tables.Table_Language.size(), tables.Table_Buff.size());
    EXPECT_TRUE(texts.isInit);
    EXPECT_TRUE(buffs.isInit);
    EXPECT_EQ(texts.langConfigDic.size(), tables.Table_Language.size());
    EXPECT_EQ(buffs.buffConfigDic.size(), tables.Table_Buff.size());
    EXPECT_NE(texts.langConfigDic.find(tables.Table_Language.back()->id), nullptr);
    EXPECT_NE(buffs.buffConfigDic.find(tables.Table_Buff.back()->id), nullptr);
}

TEST_F(StartupScenarioTest,
       TheNavigationBarOpensOnTheFrameTheBarIsFullAfterTheRemoteConfiguration) {
    engine::SilentServer stalled;
    std::ofstream(dataDir() / engine::Settings::kFileName) << nlohmann::json{
        {LoadCloudConfigPlugin::kHostSetting,
         "127.0.0.1:" + std::to_string(stalled.port())}}.dump();
    engine::Settings::Reload();
    LoadLaunchScene();

    // The download stalls: however many frames pass, the bar neither moves nor opens the game.
    Frames(300);
    ASSERT_NE(engine::GameObject::Find("LoadCloudConfigPlugin"), nullptr);
    EXPECT_TRUE(Loading().gameObject().activeSelf());
    EXPECT_FALSE(BarOpen());
    const float waiting = Bar();

    // Until the download gives up, frames with real pauses; then the bar fills a step a frame.
    std::vector<float> values;
    for (int frame = 0; frame < 3000 && !BarOpen(); ++frame) {
        if (engine::GameObject::Find("LoadCloudConfigPlugin")) {
            EXPECT_EQ(Bar(), waiting);
            EXPECT_FALSE(BarOpen());
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        } else {
            values.push_back(Bar());
        }
        Frames(1);
    }
    ASSERT_TRUE(BarOpen());
    EXPECT_FALSE(Loading().gameObject().activeSelf());
    EXPECT_EQ(Bar(), 1.0f);
    ASSERT_FALSE(values.empty());
    for (size_t i = 0; i < values.size(); ++i) {
        EXPECT_LT(values[i], 1.0f) << "frame " << i << " of the fill";
        if (i > 0) {
            EXPECT_NEAR(values[i] - values[i - 1], Game::kLoadingStep, 1e-4f) << i;
        }
    }
    EXPECT_EQ(values.size(), 33u);
    EXPECT_TRUE(Visible("ToBattleWindow"));
}

TEST_F(StartupScenarioTest, StartGameIsReportedOncePerPlayer) {
    Boot();
    Frames(2);
    EXPECT_EQ(StartGameRecords(), 1);
    Frames(190);  // past the next autosave
    Quit();
    Boot();
    Frames(2);
    ASSERT_TRUE(Visible("StickWindow"));
    EXPECT_EQ(StartGameRecords(), 1);
}

}  // namespace
