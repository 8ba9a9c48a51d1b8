// The host bridge: host calls by name, the fixed table of host callbacks, the ad-load retry runs
// with their waits in game time, and leaving the game.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/data/GameSave.h"
#include "core/services/EventCenter.h"
#include "engine/app/Application.h"
#include "game/platform/PlatformTest.h"
#include "platform/AdSdkHelper.h"

namespace {

using engine::LogLevel;
using Delivery = engine::ScriptedHost::Delivery;

// The waits between consecutive loads: each load's failure arrives one frame after it.
std::vector<double> Waits(const std::vector<double>& loadTimes, double failureLag) {
    std::vector<double> waits;
    // Starts at the second load, so n loads give n - 1 waits, and none or one give an empty list.
    // With a lag f, loads at 0, 1 + f and 3 + 2f give waits of 1 and 2.
    for (size_t i = 1; i < loadTimes.size(); ++i) {
        waits.push_back(loadTimes[i] - loadTimes[i - 1] - failureLag);
    }
    return waits;
}

using PlatformHelperTest = PlatformTest;

TEST_F(PlatformHelperTest, EachHostCallNamesItsHostMethod) {
    struct Case {
        std::function<void()> call;
        const char* method;
    };
    const std::vector<Case> cases = {
        {&PlatformHelper::InitSdk, "loadAdWithCallback"},
        {&PlatformHelper::LoadReward, "LoadRewardAd"},
        {[] { PlatformHelper::CheckRewardState(); }, "IsRewardReady"},
        {&PlatformHelper::LoadInterAd, "LoadInterAd"},
        {[] { PlatformHelper::CheckInterState(); }, "IsInterReady"},
        {&PlatformHelper::LoadImageAd, "LoadImageAd"},
        {[] { PlatformHelper::CheckImageState(); }, "IsImageReady"},
        {&PlatformHelper::ShowBannerAd, "ShowBannerAd"},
        {&PlatformHelper::HideBannerAd, "HideBannerAd"},
        {&PlatformHelper::CheckAdState, "LoadAd"},
        {&PlatformHelper::JumpOppoOtherGame, "JumpOtherGame"},
        {&PlatformHelper::OppoExitGame, "OppoExitGame"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        host.ClearCalls();
        c.call();
        // The whole list of calls is compared, so a bridge function that made a second host call
        // on the side would fail too.
        EXPECT_EQ(host.CalledMethods(), std::vector<std::string>{c.method});
    }
    host.ClearCalls();
    PlatformHelper::ShowNativeAd("");
    ASSERT_EQ(host.calls().size(), 1u);
    EXPECT_EQ(host.calls()[0].method, "PlayNativeAd");
    // An empty text must arrive as a text that is empty, not as a missing argument.
    EXPECT_EQ(host.calls()[0].text, std::optional<std::string>(""));
}

TEST_F(PlatformHelperTest, APlayReachesTheHostOnlyRightAfterItsReadinessAnsweredTrue) {
    struct Case {
        bool (*show)();
        const char* ready;
        const char* play;
    };
    for (const Case c : {Case{&PlatformHelper::ShowRewardAd, "IsRewardReady", "PlayRewardAd"},
                         Case{&PlatformHelper::ShowInterAd, "IsInterReady", "PlayInterAd"},
                         Case{&PlatformHelper::ShowImageAd, "IsImageReady", "PlayImageAd"}}) {
        SCOPED_TRACE(c.play);
        host.ClearCalls();
        // The false answer must end the first attempt without a play. The second attempt has to
        // ask again instead of relying on the earlier answer, which gives ready, ready, play.
        host.QueueAnswers(c.ready, {false, true});
        EXPECT_FALSE(c.show());
        EXPECT_TRUE(c.show());
        EXPECT_EQ(host.CalledMethods(), (std::vector<std::string>{c.ready, c.ready, c.play}));
    }
}

TEST_F(PlatformHelperTest, OnlyTheListedCallbacksReachTheBridgeWhateverTheirText) {
    const char* const listed[] = {"ShowRewardEvent",
                                  "RewardAdEndPlay",
                                  "CloseRewardEvent",
                                  "RewardAdFailed",
                                  "OnRewardClickEvent",
                                  "RequestRewardEvent",
                                  "ReceiveRewardEvent",
                                  "RequestInterEvent",
                                  "ReceiveInterEvent",
                                  "ShowInterEvent",
                                  "OnInterClick",
                                  "CloseInterEvent",
                                  "RewardLoadSuccess",
                                  "RewardLoadFail",
                                  "InterLoadSuccess",
                                  "InterLoadFail",
                                  "ImageLoadSuccess",
                                  "AttHasAuth",
                                  "PlatformGetPackageChannel"};
    // The length is given because the text holds a zero byte, at which a plain C string would end:
    // 14 visible characters, the zero and the 0xff make 16. The text also spells a call to
    // ExitGame, which must stay mere text and not make the game quit.
    const std::string text("\"}; ExitGame()\0\xff", 16);
    for (const char* name : listed) host.Send(name, text);
    // Public members of the component that are not host callbacks, and near misses.
    for (const char* name : {"StartLoadReward", "Awake", "OnDestroy", "InitSdk", "exitgame",
                             "ImageLoadFail", "RewardLoadFail\n"}) {
        host.Send(name, "");
    }
    Step();
    // Exactly the seven names of the second loop, so none of the listed callbacks was turned away.
    // Names must match in full: another case or a trailing line break is enough to be ignored.
    EXPECT_EQ(CountLog(LogLevel::Warning, "ignored"), 7);
    EXPECT_EQ(CountLog(LogLevel::Info, "AttHasAuth"), 1);
    // In the list each load failure comes after its success, so the flags are left set.
    EXPECT_TRUE(PlatformHelper::signFailForReward);
    EXPECT_TRUE(PlatformHelper::signFailForInter);
    EXPECT_FALSE(host.CountCalls("LoadRewardAd")) << "StartLoadReward is no host callback";
    EXPECT_FALSE(engine::Application::quitRequested());
}

TEST_F(PlatformHelperTest, RewardedRetriesWait1To32SecondsOfGameTimeAndASuccessStartsOver) {
    // Every load is answered with a failure that arrives one frame later, which is the lag handed
    // to Waits below.
    host.OnCall("LoadRewardAd", {{"RewardLoadFail", ""}});
    host.Send("PlatformStartLoadReward");
    const std::vector<double> loads = CallTimes("LoadRewardAd", 100.0f);
    // The delay doubles with the index, from 1 s at 0 to 32 s at 5, and stays there. The first six
    // waits add up to 63 s and the seventh ends at 95 s; another would end at 127 s, outside the
    // 100 s watched.
    EXPECT_EQ(Waits(loads, kFrame), (std::vector<double>{1, 2, 4, 8, 16, 32, 32}));
    EXPECT_EQ(PlatformHelper::delayIndexForReward, 5);

    // Stops the automatic failures, so that what follows depends only on the two callbacks sent by
    // hand.
    host.OnCall("LoadRewardAd", {});
    host.Send("RewardLoadSuccess");
    // The failure comes after the success has ended the run, so it sets the flag but has no run to
    // retry. The 40 s watched next are longer than the longest delay.
    host.Send("RewardLoadFail");
    EXPECT_TRUE(CallTimes("LoadRewardAd", 40.0f).empty()) << "a success stops the run";
    EXPECT_EQ(PlatformHelper::delayIndexForReward, 0);

    // A new run finds the flag still set and waits the first delay again.
    host.Send("PlatformStartLoadReward");
    const std::vector<double> next = CallTimes("LoadRewardAd", 2.0f);
    ASSERT_EQ(next.size(), 2u);
    // Exactly one second, without the extra frame: with the flag already set, the run does not
    // wait for a failure to arrive before its delay begins.
    EXPECT_EQ(next[1] - next[0], 1.0);
}

TEST_F(PlatformHelperTest, ANewStartDuringADelayWaitsAtOnceAtTheCurrentIndex) {
    host.OnCall("LoadRewardAd", {{"RewardLoadFail", ""}});
    host.Send("PlatformStartLoadReward");
    ASSERT_EQ(CallTimes("LoadRewardAd", 2.0f).size(), 2u);  // the first wait is over
    ASSERT_TRUE(PlatformHelper::signFailForReward);         // the second wait (2 s) runs
    host.Send("PlatformStartLoadReward");
    // The new run loads at once and again after the 2 s that belong to index 1. Starting over at
    // index 0 would give 1 s, and waiting for the failure first would add a frame. The old run's
    // retry was due about one second into this window and would have made a third load.
    const std::vector<double> loads = CallTimes("LoadRewardAd", 2.5f);
    ASSERT_EQ(loads.size(), 2u) << "the old run's retry is gone";
    EXPECT_EQ(loads[1] - loads[0], 2.0) << "no wait for a failure, index not reset";
}

TEST_F(PlatformHelperTest, AFailureWithoutARunOnlySetsTheFlag) {
    host.Send("RewardLoadFail");
    host.Send("InterLoadFail");
    Step(10, kFrame);
    EXPECT_TRUE(PlatformHelper::signFailForReward);
    EXPECT_TRUE(PlatformHelper::signFailForInter);
    // The flag is something a run looks at; setting it does not start a load by itself.
    EXPECT_TRUE(host.calls().empty());
}

TEST_F(PlatformHelperTest, ARetryWaitsForThePlayingVideoToEnd) {
    host.OnCall("LoadRewardAd", {{"RewardLoadFail", ""}});
    host.Send("PlatformStartLoadReward");
    host.Send("ShowRewardEvent");
    // Just the first load. Its failure and the 1 s delay both fit into these 10 s, so the playing
    // video is all that holds the retry back.
    EXPECT_EQ(CallTimes("LoadRewardAd", 10.0f).size(), 1u);
    host.Send("CloseRewardEvent");
    // One frame is enough, because the delay ran out during the video and is not started again
    // when it closes.
    EXPECT_EQ(CallTimes("LoadRewardAd", kFrame).size(), 1u);
}

TEST_F(PlatformHelperTest, AFailureReportedInsideTheLoadCallIsNotLost) {
    // The failure arrives while the load call has not yet returned. The run must therefore clear
    // its flag before calling the host; clearing it afterwards would erase this failure and the
    // run would wait forever.
    host.OnCall("LoadRewardAd", {{"RewardLoadFail", ""}}, Delivery::DuringCall);
    host.Send("PlatformStartLoadReward");
    // The waits of 1, 2, 4 and 8 s end at 15 s, and the next would end at 31 s. There is no lag to
    // subtract, as the failure needs no frame to arrive.
    const std::vector<double> loads = CallTimes("LoadRewardAd", 16.0f);
    EXPECT_EQ(Waits(loads, 0.0), (std::vector<double>{1, 2, 4, 8}));
}

TEST_F(PlatformHelperTest, AnInterstitialRunRetriesOnceAndNotWhileAnInterstitialIsReady) {
    host.SetAnswer("IsInterReady", true);
    host.OnCall("LoadInterAd", {{"InterLoadFail", ""}});
    host.Send("PlatformStartLoadInter");
    EXPECT_TRUE(CallTimes("LoadInterAd", 5.0f).empty()) << "a ready interstitial holds loads";
    // The held run is still alive and goes on to load once the answer changes, without a new
    // start.
    host.SetAnswer("IsInterReady", false);
    const std::vector<double> loads = CallTimes("LoadInterAd", 60.0f);
    // One load, a 1 s wait and one retry. The retry fails as well and leaves the flag set, but the
    // run is over, so the rest of the 60 s stays quiet with the index at 1.
    EXPECT_EQ(Waits(loads, kFrame), std::vector<double>{1});
    EXPECT_TRUE(PlatformHelper::signFailForInter);
    EXPECT_EQ(PlatformHelper::delayIndexForInter, 1);
}

TEST_F(PlatformHelperTest, ATimeScaleOfZeroHoldsEveryRetryDelay) {
    host.OnCall("LoadRewardAd", {{"RewardLoadFail", ""}});
    host.OnCall("LoadInterAd", {{"InterLoadFail", ""}});
    host.Send("PlatformStartLoadReward");
    host.Send("PlatformStartLoadInter");
    // Enough frames for both loads to fail and their delays to begin, so the scale of zero stops
    // delays already running.
    Step(2, kFrame);
    engine::Time::setTimeScale(0.0f);
    // Far more frames than the four that complete the delay once the scale is back at 1, so a
    // delay counted in unscaled time would have ended here.
    Step(200, kFrame);
    EXPECT_EQ(host.CountCalls("LoadRewardAd"), 1);
    EXPECT_EQ(host.CountCalls("LoadInterAd"), 1);
    engine::Time::setTimeScale(1.0f);
    Step(4, kFrame);
    EXPECT_EQ(host.CountCalls("LoadRewardAd"), 2);
    EXPECT_EQ(host.CountCalls("LoadInterAd"), 2);
}

TEST_F(PlatformHelperTest, TheLoadRunEventsStartAndStopEachRun) {
    struct Case {
        GameEventType start;
        GameEventType stop;
        const char* load;
        bool* failed;
    };
    for (const Case c : {Case{GameEventType::StartLoadReward, GameEventType::StopLoadReward,
                              "LoadRewardAd", &PlatformHelper::signFailForReward},
                         Case{GameEventType::StartLoadInter, GameEventType::StopLoadInter,
                              "LoadInterAd", &PlatformHelper::signFailForInter},
                         Case{GameEventType::StartLoadImageInter, GameEventType::StopLoadImageInter,
                              "LoadImageAd", &PlatformHelper::signFailForImageInter}}) {
        SCOPED_TRACE(c.load);
        EventCenter::Broadcast(c.start, {});
        // No frame has run since the broadcast, so the first load is made while the start event is
        // being handled.
        EXPECT_EQ(host.CountCalls(c.load), 1);
        // The failure flag is raised by hand after the stop. A run still alive would take it for a
        // failed load and try again, so the silence that follows shows that the run has ended.
        EventCenter::Broadcast(c.stop, {});
        *c.failed = true;
        EXPECT_TRUE(CallTimes(c.load, 5.0f).empty());
        *c.failed = false;
    }
}

TEST_F(PlatformHelperTest, AnImageRunEndsOnlyWithItsLoadSuccess) {
    host.Send("PlatformStartLoadImage");
    Step(1, kFrame);
    EXPECT_EQ(host.CountCalls("LoadImageAd"), 1);
    // Moved off 0 by hand, so that the 0 found later proves that the success resets the index.
    PlatformHelper::delayIndexForImageInter = 3;
    host.Send("ImageLoadSuccess");
    Step(1, kFrame);
    EXPECT_EQ(PlatformHelper::delayIndexForImageInter, 0);
    // A set flag is what would make a living run load again. Without it the run would be quiet
    // anyway and the check would prove nothing.
    PlatformHelper::signFailForImageInter = true;
    EXPECT_TRUE(CallTimes("LoadImageAd", 20.0f).empty()) << "the success stopped the run";
}

TEST_F(PlatformHelperTest, LeavingTheGameSavesOnceAndQuits) {
    // A save left from earlier would satisfy the last check, so it has to go first.
    std::filesystem::remove(GameSave::SavePath());
    GameSave::LoadUserData();  // leaving saves only a game that was loaded
    // The callback goes by its name alone, and the text sent along has no effect on leaving.
    host.Send("ExitGame", "any text");
    Step();
    EXPECT_TRUE(engine::Application::quitRequested());
    EXPECT_TRUE(std::filesystem::exists(GameSave::SavePath()));
}

}  // namespace
