// The desktop host: it starts the load runs, loads after a delay in real time, plays ads full
// screen with a countdown and a close control and sends the callbacks a phone host sends.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/host/DesktopHost.h"
#include "engine/host/HostLink.h"
#include "engine/ui/UIAutomation.h"
#include "support/EngineTest.h"

namespace {

using engine::DesktopHost;
using engine::Host;

// The names the fixture listens for; a callback missing here would reach no receiver and never
// show up in received.
const char* const kCallbacks[] = {"PlatformStartLoadReward",
                                  "PlatformStartLoadInter",
                                  "PlatformStartLoadImage",
                                  "RewardLoadSuccess",
                                  "InterLoadSuccess",
                                  "ImageLoadSuccess",
                                  "ShowRewardEvent",
                                  "RewardAdEndPlay",
                                  "CloseRewardEvent",
                                  "CloseInterEvent",
                                  "ExitGame"};

// Runs a DesktopHost linked to the test world and collects the names of the callbacks it delivers,
// in order. Tests call the host by method name, step time, and compare that list.
class DesktopHostTest : public testing_support::EngineTest {
protected:
    DesktopHostTest()
        : link(world(), std::make_unique<DesktopHost>()),
          host(static_cast<DesktopHost&>(link.host())) {
        engine::Screen::Reset();
        uintptr_t token = 0;
        for (const char* name : kCallbacks) {
            // Counting up gives each receiver a token of its own under the same owner. The lambda
            // keeps just the name pointer, which refers to a string literal and so stays valid.
            host.Register(name, Host::Receiver(engine::CallbackToken{this, ++token},
                                               [this, name](const std::string&) {
                                                   received.emplace_back(name);
                                               }));
        }
    }

    // Loads one ad of a kind and waits until the host reports it.
    void Load(const char* loadMethod) {
        host.Call(loadMethod);
        // The extra 0.1 s puts the steps safely beyond the load delay. Clearing afterwards hides
        // the load's own report from the test.
        StepSeconds(static_cast<float>(DesktopHost::kLoadSeconds) + 0.1f);
        received.clear();
    }

    bool AdShown() {
        // The ad object may not exist, so a null result counts as not shown.
        const engine::GameObject* ad = Find("HostOverlay/Ad");
        return ad && ad->activeInHierarchy();
    }

    void TapClose() {
        ASSERT_TRUE(engine::UIAutomation::Tap(*Find("HostOverlay/Ad/Close")));
        // Callbacks are delivered at the start of a frame, so the close has to be followed by
        // steps before received is checked.
        Step(2);
    }

    // Must stay declared before host: members are initialised in this order, and host refers to
    // the object that link owns.
    engine::HostLink link;
    DesktopHost& host;
    std::vector<std::string> received;
};

TEST_F(DesktopHostTest, StartUpStartsEveryLoadRunAndALoadSucceedsAfterItsDelayInRealTime) {
    host.Call("loadAdWithCallback");
    Step();
    EXPECT_EQ(received,
              (std::vector<std::string>{"PlatformStartLoadReward", "PlatformStartLoadInter",
                                        "PlatformStartLoadImage"}));
    received.clear();

    // Stops scaled time, so a load that depended on it would never finish.
    engine::Time::setTimeScale(0.0f);
    host.Call("LoadRewardAd");
    // A second request during a load joins it, hence the single answer expected below.
    host.Call("LoadRewardAd");
    // Stops 0.2 s short of the delay; the 0.4 s that follow end 0.2 s beyond it, so the load must
    // finish between the two checks.
    StepSeconds(static_cast<float>(DesktopHost::kLoadSeconds) - 0.2f);
    EXPECT_FALSE(host.CallBool("IsRewardReady"));
    EXPECT_TRUE(received.empty());
    StepSeconds(0.4f);
    EXPECT_TRUE(host.CallBool("IsRewardReady"));
    EXPECT_FALSE(host.CallBool("IsInterReady"));
    EXPECT_EQ(received, std::vector<std::string>{"RewardLoadSuccess"}) << "one load, one answer";

    received.clear();
    host.Call("LoadRewardAd");
    // One frame is enough here, since the ad is loaded and there is no delay to wait for.
    Step();
    EXPECT_EQ(received, std::vector<std::string>{"RewardLoadSuccess"})
        << "a loaded ad answers a new load at once";
}

TEST_F(DesktopHostTest, ARewardedVideoCountsAsWatchedOnlyWhenClosedAfterItsCountdown) {
    struct Case {
        float watchSeconds;
        const char* closing;
    };
    // The first case watches half a second longer than the countdown and the second closes after 1
    // s. The closing callback is the only one that differs.
    for (const Case c : {Case{DesktopHost::kRewardSeconds + 0.5f, "RewardAdEndPlay"},
                         Case{1.0f, "CloseRewardEvent"}}) {
        SCOPED_TRACE(c.closing);
        Load("LoadRewardAd");
        host.Call("PlayRewardAd");
        EXPECT_TRUE(AdShown());
        EXPECT_FALSE(host.CallBool("IsRewardReady")) << "the loaded video is used up";
        StepSeconds(c.watchSeconds);
        // Even when the countdown has run out, nothing is reported until the player closes the ad.
        EXPECT_EQ(received, std::vector<std::string>{"ShowRewardEvent"});
        TapClose();
        EXPECT_FALSE(AdShown());
        // Closing also starts the next load run, which is why a load callback comes last.
        EXPECT_EQ(received, (std::vector<std::string>{"ShowRewardEvent", c.closing,
                                                      "PlatformStartLoadReward"}));
        received.clear();
    }
}

TEST_F(DesktopHostTest, AnInterstitialRunsOnRealTimeWhileTheGameIsPausedAndReportsItsClose) {
    Load("LoadInterAd");
    ASSERT_TRUE(host.CallBool("IsInterReady"));
    // With the game paused, the countdown can reach its end only on unscaled time.
    engine::Time::setTimeScale(0.0f);
    host.Call("PlayInterAd");
    EXPECT_TRUE(AdShown());
    EXPECT_FALSE(host.CallBool("IsInterReady")) << "no ad is ready while one is on screen";
    StepSeconds(DesktopHost::kInterSeconds + 0.5f);
    // The countdown label has changed to the text that says the ad can be closed.
    EXPECT_EQ(Find("HostOverlay/Ad/Countdown")->GetComponent<engine::Text>()->text(), "可关闭");
    TapClose();
    // Unlike the rewarded video, an interstitial reports nothing when it opens.
    EXPECT_EQ(received, (std::vector<std::string>{"CloseInterEvent", "PlatformStartLoadInter"}));
}

TEST_F(DesktopHostTest, PlayingWithoutALoadedAdShowsNothingAndSendsNothing) {
    for (const char* play : {"PlayRewardAd", "PlayInterAd", "PlayImageAd"}) host.Call(play);
    Step();
    EXPECT_FALSE(AdShown());
    EXPECT_TRUE(received.empty());
    // One warning for each of the three kinds of ad.
    EXPECT_EQ(CountLog(engine::LogLevel::Warning, "is ready to play"), 3);
}

TEST_F(DesktopHostTest, TheBannerStripFollowsShowAndHideAndLeavingTheGameSendsExit) {
    host.Call("ShowBannerAd");
    EXPECT_TRUE(host.overlay().bannerShown());
    // Reads the object's own flag, so the overlay's state and the visible strip are checked
    // separately.
    EXPECT_TRUE(Find("HostOverlay/Banner")->activeSelf());
    host.Call("HideBannerAd");
    EXPECT_FALSE(host.overlay().bannerShown());

    host.Call("OppoExitGame");
    // An unknown method is logged once and sends no callback, so the exit remains the sole entry.
    host.Call("NoSuchMethod");
    Step();
    EXPECT_EQ(received, std::vector<std::string>{"ExitGame"});
    EXPECT_EQ(CountLog(engine::LogLevel::Warning, "NoSuchMethod"), 1);
}

}  // namespace
