/*
 * Sends analytics events through ThirdSdkLog and reads the resulting log file back from the test's
 * data directory, comparing names, parameters and order as parsed JSON. A second test redirects
 * the data path to a plain file, so that the log cannot be opened and a warning is what remains.
 * The last one calls the recording, follow and mediation entry points and runs some frames to show
 * that no callback arrives.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "platform/MediationHelper.h"
#include "platform/ThirdSdkCore.h"
#include "platform/ThirdSdkLog.h"
#include "platform/ThirdSdkRecorder.h"
#include "support/EngineTest.h"

namespace {

class ThirdSdkTest : public testing_support::EngineTest {
protected:
    // A missing file yields an empty list, because the first getline already fails. A line that is
    // not valid JSON makes parse throw, which fails the calling test.
    std::vector<nlohmann::json> Lines() const {
        std::ifstream in(dataDir() / ThirdSdkLog::kFileName);
        std::vector<nlohmann::json> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(nlohmann::json::parse(line));
        return lines;
    }
};

TEST_F(ThirdSdkTest, EachAnalyticsEventIsOneJsonLineWithItsNameAndParameters) {
    ThirdSdkLog::SendEventLog("LoadingStart", "");
    ThirdSdkLog::SendEventLogDirectly("appear_reward_video",
                                      {{"Zhanshi_guangao", "zhanshi_fuhuo"}});
    ThirdSdkLog::SendEventLogDirectly("Shengji_Shibing", {{"Shibing_id", 1003}, {"level", 4}});
    ThirdSdkLog::SendEventLogGuanQia("Kaishi_Gk");
    ThirdSdkLog::SendEventRogueChooseSoldier("Shibing_Sd", 1101, RogueBuy::jinbi);
    ThirdSdkLog::SendEventRogueChooseBuff("Buff1_Gk", 7, RogueBuy::mianfei);
    ThirdSdkLog::SendEventRogueChooseBuff("Buff3_Sd", 8, RogueBuy::shipin);

    const std::vector<nlohmann::json> expected = {
        {{"event", "LoadingStart"}, {"params", {{"payload", ""}}}},
        {{"event", "appear_reward_video"}, {"params", {{"Zhanshi_guangao", "zhanshi_fuhuo"}}}},
        {{"event", "Shengji_Shibing"}, {"params", {{"Shibing_id", 1003}, {"level", 4}}}},
        {{"event", "Kaishi_Gk"}, {"params", nlohmann::json::object()}},
        {{"event", "Shibing_Sd"}, {"params", {{"Shibing_id", 1101}, {"goumai_type", "jinbi"}}}},
        {{"event", "Buff1_Gk"}, {"params", {{"Buff_id", 7}, {"goumai_type", "mianfei"}}}},
        {{"event", "Buff3_Sd"}, {"params", {{"Buff_id", 8}, {"goumai_type", "shipin"}}}},
    };
    // Comparing whole vectors also pins the order and the number of lines, so a doubled or dropped
    // event fails here.
    EXPECT_EQ(Lines(), expected);
}

TEST_F(ThirdSdkTest, AnUnwritableDataDirectoryNeitherThrowsNorBlocks) {
    const auto blocked = dataDir() / "not-a-directory";
    // The temporary stream closes at the end of this statement, so the file exists before the path
    // is switched to it.
    std::ofstream(blocked) << "x";
    engine::Application::SetPaths(blocked, dataDir(), dataDir());
    EXPECT_NO_THROW(ThirdSdkLog::SendEventLogGuanQia("Shibai_Gk"));
    EXPECT_EQ(CountLog(engine::LogLevel::Warning, "Analytics"), 1);
}

TEST_F(ThirdSdkTest, RecordingFollowingAndMediationAreInert) {
    bool called = false;
    const engine::Callback<> mark(engine::CallbackToken{}, [&called] { called = true; });
    ThirdSdkRecorder::StartRecord();
    EXPECT_FALSE(ThirdSdkRecorder::StopRecord());
    ThirdSdkRecorder::ShareRecord(mark, mark, mark);
    ThirdSdkCore::FollowDouYin(mark, mark);
    // Ten frames give a callback that was merely deferred the chance to show up.
    Step(10);
    EXPECT_FALSE(called);
    EXPECT_FALSE(MediationHelper::isRewardReady() || MediationHelper::isInterReady() ||
                 MediationHelper::InitState());
}

}  // namespace
