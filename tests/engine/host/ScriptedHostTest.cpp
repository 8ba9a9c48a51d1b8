// The scripted host: standing and queued answers, scripted callbacks after a call (next frame or
// inside the call), and the record of calls.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/host/HostLink.h"
#include "engine/host/ScriptedHost.h"
#include "support/EngineTest.h"

namespace {

using engine::Host;
using engine::ScriptedHost;

class ScriptedHostTest : public testing_support::EngineTest {
protected:
    // The link takes ownership of the scripted host, and `host` is a reference into it. The cast
    // holds only because the link was given a ScriptedHost one line earlier. `link` must stay
    // declared before `host`, since members are initialised in declaration order.
    ScriptedHostTest()
        : link(world(), std::make_unique<ScriptedHost>()),
          host(static_cast<ScriptedHost&>(link.host())) {
        // The receiver captures this fixture and appends each delivered text to `received`, so a
        // test can check both content and order.
        host.Register("Loaded", Host::Receiver(
                                    engine::CallbackToken{this, 1},
                                    [this](const std::string& text) { received.push_back(text); }));
    }

    engine::HostLink link;
    ScriptedHost& host;
    std::vector<std::string> received;
};

TEST_F(ScriptedHostTest, QueuedAnswersComeFirstThenTheStandingAnswer) {
    EXPECT_FALSE(host.CallBool("IsRewardReady")) << "unscripted calls answer false";
    host.SetAnswer("IsRewardReady", true);
    // Queued answers are used up one per call: calls one and two take true and false, then calls
    // three and four fall back to the standing true.
    host.QueueAnswers("IsRewardReady", {true, false});
    std::vector<bool> answers;
    for (int i = 0; i < 4; ++i) answers.push_back(host.CallBool("IsRewardReady"));
    EXPECT_EQ(answers, (std::vector<bool>{true, false, true, true}));
    EXPECT_FALSE(host.CallBool("IsInterReady")) << "answers belong to one method";
}

TEST_F(ScriptedHostTest, EveryCallIsRecordedWithItsText) {
    host.Call("LoadRewardAd");
    host.Call("PlayNativeAd", "");
    host.CallBool("IsInterReady");
    ASSERT_EQ(host.calls().size(), 3u);
    EXPECT_EQ(host.CalledMethods(),
              (std::vector<std::string>{"LoadRewardAd", "PlayNativeAd", "IsInterReady"}));
    // A call made without a text argument is recorded as having no value, which keeps it apart
    // from a call that passed one.
    EXPECT_FALSE(host.calls()[0].text.has_value());
    EXPECT_EQ(host.calls()[1].text, std::optional<std::string>(""));
    EXPECT_EQ(host.CountCalls("LoadRewardAd"), 1);
    host.ClearCalls();
    EXPECT_TRUE(host.calls().empty());
}

TEST_F(ScriptedHostTest, ScriptedCallbacksFollowEachCallAtTheNextFrameOrInsideTheCall) {
    host.OnCall("LoadRewardAd", {{"Loaded", "later"}, {"Loaded", "twice"}});
    host.Call("LoadRewardAd");
    EXPECT_TRUE(received.empty());
    Step();
    EXPECT_EQ(received, (std::vector<std::string>{"later", "twice"}));

    received.clear();
    // A new script replaces the earlier one for the same method.
    host.OnCall("LoadRewardAd", {{"Loaded", "now"}}, ScriptedHost::Delivery::DuringCall);
    host.Call("LoadRewardAd");
    EXPECT_EQ(received, std::vector<std::string>{"now"});

    received.clear();
    // If the "now" script were still in place, this call would deliver it at once and the final
    // check would fail.
    host.OnCall("LoadRewardAd", {});
    host.Call("LoadRewardAd");
    Step();
    EXPECT_TRUE(received.empty()) << "an empty script ends the reaction";
}

}  // namespace
