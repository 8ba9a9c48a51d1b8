// The ad facades: a rewarded play's callbacks and screen unlocks for each sequence of host events,
// the not-ready paths, the interstitial pause, count and clock, and the banner.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Clock.h"
#include "engine/app/Screen.h"
#include "engine/core/Time.h"
#include "game/platform/PlatformTest.h"
#include "platform/AdSdkHelper.h"
#include "platform/ThirdAdBanner.h"
#include "platform/ThirdAdCore.h"
#include "platform/ThirdAdInter.h"
#include "platform/ThirdAdReward.h"

namespace {

using Strings = std::vector<std::string>;
using NoParams = ThirdAdCore::NoParamsCallback;

// In whole seconds. The clock source multiplies it by 1000, while the ad clocks keep seconds, so
// their stamps compare with this value directly.
constexpr int64_t kNow = 1'700'000'000;

// Callbacks and screen lock changes go into one list, so comparing it checks their order as well
// as their number.
class AdFacadeTest : public PlatformTest {
protected:
    AdFacadeTest() {
        // The lambda reads the member on each call, so a test moves the clock by changing now.
        engine::Clock::SetSource([this] { return now * 1000; });
        ThirdAdCore::screenLock = engine::Callback<bool>(
            engine::CallbackToken{this, 0},
            [this](bool lock) { events.emplace_back(lock ? "lock" : "unlock"); });
    }
    // Both hooks are global and capture this fixture, so they must be emptied before it is gone,
    // or a later test would call into a dead object.
    ~AdFacadeTest() override {
        ThirdAdCore::screenLock = {};
        engine::Clock::SetSource({});
        engine::Screen::Reset();
    }

    // A callback that notes `what` when it runs.
    NoParams Note(const char* what) {
        // The increment comes first, so notes get tokens 1, 2, 3 and so on, different from each
        // other and from the screen lock's 0. The lambda keeps the pointer and not a copy of the
        // text, which is fine for string literals.
        return NoParams(engine::CallbackToken{this, ++tokens},
                        [this, what] { events.emplace_back(what); });
    }
    // All names are sent before the single step, so a pair such as an end and a close arrives with
    // no frame in between.
    void Deliver(const Strings& callbacks) {
        for (const std::string& name : callbacks) host.Send(name);
        Step();
    }

    int64_t now = kNow;
    Strings events;
    uintptr_t tokens = 0;
};

TEST_F(AdFacadeTest, EachEndOfAVideoRunsTheCloseCallbackAndTheRewardAtMostOnce) {
    struct Case {
        Strings host;
        Strings events;
    };
    // Each callback is followed by its own unlock. The first RewardAdEndPlay uses up the reward,
    // so a second end or a close adds only "close", "unlock". The close callback stays registered
    // and runs for each of them. A failure unlocks once where the reward would have run, then
    // closes. A close alone grants nothing.
    const std::vector<Case> cases = {
        {{"RewardAdEndPlay"}, {"reward", "unlock", "close", "unlock"}},
        {{"RewardAdEndPlay", "CloseRewardEvent"},
         {"reward", "unlock", "close", "unlock", "close", "unlock"}},
        {{"RewardAdEndPlay", "RewardAdEndPlay"},
         {"reward", "unlock", "close", "unlock", "close", "unlock"}},
        {{"CloseRewardEvent"}, {"close", "unlock"}},
        {{"RewardAdFailed"}, {"unlock", "close", "unlock"}},
        {{"RewardAdFailed", "CloseRewardEvent"}, {"unlock", "close", "unlock", "close", "unlock"}},
    };
    host.SetAnswer("IsRewardReady", true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.host.front() + (c.host.size() > 1 ? " + " + c.host.back() : ""));
        // Cleared before Play, so the expected lists also show that neither Play nor
        // ShowRewardEvent adds a lock change.
        events.clear();
        host.ClearCalls();
        ThirdAdReward::Play(Note("reward"), Note("close"));
        EXPECT_EQ(host.CountCalls("PlayRewardAd"), 1);
        Deliver({"ShowRewardEvent"});
        EXPECT_TRUE(AdSdkHelper::isRewardedPlaying);
        Deliver(c.host);
        EXPECT_FALSE(AdSdkHelper::isRewardedPlaying);
        EXPECT_EQ(events, c.events);
    }
}

TEST_F(AdFacadeTest, WithoutWindowCallbacksTheEndOfTheVideoStillUnlocks) {
    host.SetAnswer("IsRewardReady", true);
    ThirdAdReward::Play({}, {});
    Deliver({"RewardAdEndPlay"});
    // The same two unlocks as in a full run, with the callbacks' own entries missing: an empty
    // callback must not skip the unlock after it.
    EXPECT_EQ(events, (Strings{"unlock", "unlock"}));
}

TEST_F(AdFacadeTest, WhenNoVideoTurnsOutReadyTheCloseCallbackRunsAndNothingIsGranted) {
    // Not ready at the facade's own check, or ready there and not at the bridge's.
    for (const std::vector<bool>& answers : {std::vector<bool>{false}, {true, false}}) {
        SCOPED_TRACE(answers.size());
        events.clear();
        host.ClearCalls();
        // Set back to 0 so that the stamp checked below must come from this round's request and
        // not from the previous one.
        ThirdAdInter::_lastPlayTime = 0;
        host.QueueAnswers("IsRewardReady", answers);
        ThirdAdReward::Play(Note("reward"), Note("close"));
        // No host event has been sent yet, so the close callback runs inside Play itself. Without
        // that, a caller waiting for the close would hang.
        EXPECT_EQ(events, (Strings{"close", "unlock"}));
        EXPECT_EQ(host.CountCalls("PlayRewardAd"), 0);
        EXPECT_EQ(ThirdAdInter::_lastPlayTime, kNow) << "the request stamps the ad clock";
        events.clear();
        Deliver({"RewardAdEndPlay"});
        EXPECT_EQ(events, (Strings{"close", "unlock"})) << "a stray end grants nothing";
    }
}

TEST_F(AdFacadeTest, ARewardCallbackThatAsksForTheNextVideoKeepsThatVideosReward) {
    host.SetAnswer("IsRewardReady", true);
    // The callback starts a new play while the first video's end is still being handled. The old
    // reward therefore has to be dropped before it runs; clearing it afterwards would wipe out the
    // one just registered here. Token 100 stays clear of the small numbers Note hands out.
    const NoParams again(engine::CallbackToken{this, 100}, [this] {
        events.emplace_back("reward");
        ThirdAdReward::Play(Note("second reward"), Note("second close"));
    });
    ThirdAdReward::Play(again, Note("close"));
    Deliver({"RewardAdEndPlay"});
    // Drops what the first end recorded, so the comparison covers the second video alone.
    events.clear();
    Deliver({"RewardAdEndPlay"});
    EXPECT_EQ(events, (Strings{"second reward", "unlock", "second close", "unlock"}));
}

TEST_F(AdFacadeTest, AnInterstitialPausesTheGameUntilTheHostClosesIt) {
    host.SetAnswer("IsInterReady", true);
    ThirdAdInter::Play();
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(host.CountCalls("PlayInterAd"), 1);
    EXPECT_EQ(ThirdAdInter::_playCount, 1);
    EXPECT_EQ(CountLog(engine::LogLevel::Info, "展示插屏广告"), 1);
    // Thirty frames pass without a host event, which shows that the pause does not run out by
    // itself.
    Step(30);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    Deliver({"CloseInterEvent"});
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(AdFacadeTest, AnInterstitialNotReadyAtPlayLeavesTheGameRunningButCounts) {
    // One queued answer per play: a false answer ends the attempt at its first readiness check.
    // The count and the clock therefore follow requests, not ads shown.
    host.QueueAnswers("IsInterReady", std::vector<bool>(10, false));
    for (int i = 0; i < 10; ++i) ThirdAdInter::Play();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(host.CountCalls("PlayInterAd"), 0);
    EXPECT_EQ(ThirdAdInter::_playCount, 10);
    EXPECT_EQ(ThirdAdInter::_lastPlayTime, kNow);
}

TEST_F(AdFacadeTest, IntervalsCountWholeSecondsFromTheirClocks) {
    EXPECT_EQ(ThirdAdInter::GetInterInterval(), static_cast<float>(kNow)) << "never stamped";
    host.SetAnswer("IsRewardReady", true);
    ThirdAdReward::Play({}, {});
    now += 30;
    // The rewarded play stamped the interstitial clock at kNow, hence 30. The difference has to be
    // taken before narrowing to float, because near 1.7 billion a float moves in steps of 128 and
    // would lose the 30 seconds.
    EXPECT_EQ(ThirdAdInter::GetInterInterval(), 30.0f);
    // The rewarded clock is still 0 after a play, so its interval is the whole current time.
    EXPECT_EQ(ThirdAdReward::GetRewardInterval(), static_cast<float>(kNow + 30));
}

TEST_F(AdFacadeTest, TheBannerGoesThroughTheBridgeAndPixelsConvertByDpi) {
    ThirdAdBanner::ShowBanner();
    ThirdAdBanner::HideBanner();
    EXPECT_EQ(host.CalledMethods(), (Strings{"ShowBannerAd", "HideBannerAd"}));
    struct Case {
        float dpi;
        int32_t px;
        int32_t dp;
    };
    // The result is px * 160 / dpi with the fraction dropped: 100 * 160 / 480 = 33.3 gives 33. A
    // dpi of 0 cannot divide and returns the pixels unchanged.
    for (const Case c : {Case{320, 100, 50}, Case{160, 7, 7}, Case{480, 100, 33}, Case{0, 9, 9}}) {
        engine::Screen::SetDpi(c.dpi);
        EXPECT_EQ(ThirdAdBanner::px2dp(c.px), c.dp) << c.dpi;
    }
}

}  // namespace
