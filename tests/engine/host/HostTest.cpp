// The host connection: callbacks are queued and delivered at the start of a frame, in order,
// only to registered names and with their text untouched; the link installs and removes the host.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/host/HostLink.h"
#include "engine/host/ScriptedHost.h"
#include "support/EngineTest.h"

namespace {

using engine::Host;
using engine::HostLink;
using engine::LogLevel;
using engine::ScriptedHost;

// Links a ScriptedHost to the test world; tests push callbacks in with Send and step frames to
// have them delivered.
class HostTest : public testing_support::EngineTest {
protected:
    HostTest() : link(world(), std::make_unique<ScriptedHost>()), host(link.host()) {}

    // Registers `name` to note "name:text" when it arrives.
    void Listen(const std::string& name) {
        // Each call takes a fresh token, so several receivers with this fixture as owner stay
        // distinct.
        host.Register(name, Host::Receiver(engine::CallbackToken{this, ++tokens},
                                           [this, name](const std::string& text) {
                                               received.push_back(name + ":" + text);
                                           }));
    }

    // Declared before host, which refers to the object link owns and would otherwise be bound too
    // early.
    HostLink link;
    Host& host;
    std::vector<std::string> received;
    uintptr_t tokens = 0;
};

TEST_F(HostTest, CallbacksArriveAtTheNextFrameInOrderWithTheirTextUntouched) {
    Listen("A");
    Listen("B");
    // The length is given because the text holds a zero byte, at which a plain literal would end.
    // It counts 14 characters from x to the closing brace.
    const std::string odd("x\0y\n{\"json\":1}", 14);
    host.Send("B", "1");
    host.Send("A", odd);
    host.Send("B", "");
    EXPECT_TRUE(received.empty()) << "nothing is delivered inside Send";
    Step();
    // B, A, B is the order of sending, not of registration, and the empty text still arrives.
    EXPECT_EQ(received, (std::vector<std::string>{"B:1", "A:" + odd, "B:"}));
    Step();
    EXPECT_EQ(received.size(), 3u) << "each callback is delivered once";
}

TEST_F(HostTest, NamesTheGameDidNotRegisterAreLoggedAndDropped) {
    Listen("ShowRewardEvent");
    // The first three are near misses: empty, wrong case and a trailing space. Names must match
    // exactly, and each of the five gives one warning.
    for (const char* name : {"", "showrewardevent", "ShowRewardEvent ", "Destroy", "ExitGame"}) {
        host.Send(name, "text");
    }
    Step();
    EXPECT_TRUE(received.empty());
    EXPECT_EQ(CountLog(LogLevel::Warning, "ignored"), 5);

    host.Unregister("ShowRewardEvent");
    host.Send("ShowRewardEvent");
    Step();
    EXPECT_TRUE(received.empty()) << "an unregistered name is unknown again";
}

TEST_F(HostTest, AThrowingReceiverIsLoggedAndLaterCallbacksStillArrive) {
    // Listen counts its tokens up from 1, so 99 does not clash with them.
    host.Register("Bad", Host::Receiver(engine::CallbackToken{this, 99}, [](const std::string&) {
                      throw std::runtime_error("boom");
                  }));
    Listen("Good");
    host.Send("Bad");
    // Queued behind the failing callback in the same frame, so its arrival proves that the
    // exception does not end the delivery.
    host.Send("Good", "after");
    Step();
    EXPECT_EQ(received, std::vector<std::string>{"Good:after"});
    EXPECT_EQ(CountLog(LogLevel::Exception, "boom"), 1);
}

TEST_F(HostTest, ACallbackSentWhileDeliveringWaitsForTheNextFrame) {
    Listen("Second");
    // Sends from inside a delivery. If such callbacks were delivered in the same frame, two
    // receivers that answer each other could keep it from ending.
    host.Register("First", Host::Receiver(engine::CallbackToken{this, 99},
                                          [this](const std::string&) { host.Send("Second"); }));
    host.Send("First");
    Step();
    // First itself notes nothing, so an empty list shows that Second is still waiting.
    EXPECT_TRUE(received.empty());
    Step();
    EXPECT_EQ(received, std::vector<std::string>{"Second:"});
}

// Uses no fixture, since HostTest would already have a host linked and the opening checks need
// none.
TEST(HostLinkTest, TheLinkedHostIsCurrentOnlyWhileTheLinkLives) {
    EXPECT_FALSE(Host::HasCurrent());
    EXPECT_THROW(Host::Current(), std::logic_error);
    // Declared before the links, so it outlives both of them.
    engine::World world;
    {
        HostLink outer(world, std::make_unique<ScriptedHost>());
        {
            HostLink inner(world, std::make_unique<ScriptedHost>());
            EXPECT_EQ(&Host::Current(), &inner.host());
        }
        // The inner link has put back the host it replaced, so links can nest as long as they end
        // in reverse order.
        EXPECT_EQ(&Host::Current(), &outer.host());
    }
    EXPECT_FALSE(Host::HasCurrent());
}

}  // namespace
