/*
 * Tests the event table that maps an event code to entries, one per receiver type, each holding
 * callbacks of one signature. Small receivers write their names into a shared list, so the outcome
 * of a broadcast is the order of names in it. Listen and Unlisten change the table, and the
 * fixture's Broadcast returns the names of a single broadcast. The tests cover error messages,
 * call order, selection by receiver class, changes made during a broadcast, argument types and
 * destroyed listeners.
 */
#include "core/services/EventCenter.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/services/ServicesTest.h"

namespace {

// kGold and kDiamond may be broadcast with an empty receiver list, which reaches all entries. kHp
// is a system event: an empty list throws, so it needs named receivers.
constexpr GameEventType kGold = GameEventType::BROADCAST_ALL_GOLDCHANGE;
constexpr GameEventType kDiamond = GameEventType::BROADCAST_ALL_DIASTONECHANGE;
constexpr GameEventType kHp = GameEventType::SOLDIER_HP_CHANGE;

// A listener that records its name when called and may then run an action (to re-enter the
// event centre from inside a broadcast).
class TestReceiver {
    QV_ROOT_TYPE(TestReceiver)

public:
    TestReceiver(std::string name, std::vector<std::string>& calls)
        : name_(std::move(name)), calls_(&calls) {}
    virtual ~TestReceiver() = default;

    // The name is recorded before the action runs, so a receiver comes ahead of whatever its
    // action triggers. With "c" broadcasting another code to "s1", the list begins c, s1.
    void On() {
        calls_->push_back(name_);
        if (action) action();
    }
    // Takes an argument so that tests can offer a CallBack<int> where the table holds a plain
    // CallBack, or the other way round.
    void OnInt(int value) { calls_->push_back(name_ + ":" + std::to_string(value)); }

    std::function<void()> action;

private:
    std::string name_;
    // Points to the test's list without owning it, so the list must outlive the receiver.
    std::vector<std::string>* calls_;
};
// Windows, a kind of window, and an unrelated class.
class TestWindow : public TestReceiver {
    QV_TYPE(TestWindow)

public:
    using TestReceiver::TestReceiver;
};
class TestSubWindow : public TestWindow {
    QV_TYPE(TestSubWindow)

public:
    using TestWindow::TestWindow;
};
class TestControl : public TestReceiver {
    QV_TYPE(TestControl)

public:
    using TestReceiver::TestReceiver;
};
// Registers each type with its parent, the relation that receiver lists go by: a list naming
// TestWindow also reaches TestSubWindow. The void marks TestReceiver as a root.
QV_REGISTER_TYPE(TestReceiver, void);
QV_REGISTER_TYPE(TestWindow, TestReceiver);
QV_REGISTER_TYPE(TestSubWindow, TestWindow);
QV_REGISTER_TYPE(TestControl, TestReceiver);

// Builds a new callback on each call. Removal still finds the registered one, because callbacks
// are equal when object and method are the same.
CallBack<> Cb(TestReceiver& r) {
    return CallBack<>(&r, &TestReceiver::On);
}

// Files the callback under the receiver's actual class, not under TestReceiver: w1, w2 and w3
// share the TestWindow entry, while s1 gets one of its own.
void Listen(GameEventType code, TestReceiver& r) {
    EventCenter::AddListener(code, r.GetType(), Cb(r));
}

void Unlisten(GameEventType code, TestReceiver& r) {
    EventCenter::RemoveListener(code, r.GetType(), Cb(r));
}

// The message of what `action` throws, or "<no exception>".
std::string Thrown(const std::function<void()>& action) {
    // Exceptions not derived from std::exception pass through and fail the test. The fixed text
    // for the quiet case keeps it distinct from an exception with an empty message.
    try {
        action();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "<no exception>";
}

class EventCenterTest : public ServicesTest {
protected:
    // Declared before the receivers, so it is destroyed after them; they hold its address.
    std::vector<std::string> calls;
    TestWindow w1{"w1", calls}, w2{"w2", calls}, w3{"w3", calls};
    TestSubWindow s1{"s1", calls};
    TestControl c1{"c1", calls};

    // Clears the list first, so the result belongs to this broadcast alone. It returns a copy,
    // which later calls do not change. Actions that broadcast from inside a listener go to
    // EventCenter directly, as this helper would wipe the names gathered so far.
    std::vector<std::string> Broadcast(GameEventType code, EventCenter::Permission permission) {
        calls.clear();
        EventCenter::Broadcast(code, permission);
        return calls;
    }
};

TEST_F(EventCenterTest, MisuseThrowsTheFixedMessagesAndCallsOnlyWhatCameBefore) {
    // The setup must succeed; the misuse must throw the exact message, and called names the
    // receivers that ran before it did.
    struct Case {
        const char* what;
        std::function<void()> setup;
        std::function<void()> misuse;
        std::string message;
        std::vector<std::string> called;
    };
    const std::vector<Case> cases = {
        {"system event without receivers",
         [&] { Listen(kHp, w1); },
         [] { EventCenter::Broadcast(kHp, {}); },
         "系统级消息SOLDIER_HP_CHANGE必须给定接收权限",
         {}},
        {"system event nobody hears",
         [] {},
         [] { EventCenter::Broadcast(GameEventType::ENEMY_DIE, {}); },
         "系统级消息ENEMY_DIE必须给定接收权限",
         {}},
        {"add of another callback type for the same receiver",
         [&] { Listen(GameEventType::SOLDIERINFO_REFRESH_CERTAIN, w1); },
         [&] {
             EventCenter::AddListener(GameEventType::SOLDIERINFO_REFRESH_CERTAIN, w1.GetType(),
                                      CallBack<int>(&w1, &TestReceiver::OnInt));
         },
         "尝试为事件SOLDIERINFO_REFRESH_CERTAIN添加不同类型的委托，当前事件所对应的委托是"
         "CallBack，要添加的委托类型为CallBack<int>",
         {}},
        {"remove from a code without listeners",
         [] {},
         [&] { Unlisten(kGold, w1); },
         "移除监听错误：没有事件码BROADCAST_ALL_GOLDCHANGE",
         {}},
        {"remove for a receiver type without an entry",
         [&] { Listen(kGold, w1); },
         [&] { Unlisten(kGold, c1); },
         "移除监听错误：事件BROADCAST_ALL_GOLDCHANGE没有对应TestControl类型的委托",
         {}},
        {"remove of another callback type",
         [&] { Listen(kGold, w1); },
         [&] {
             EventCenter::RemoveListener(kGold, w1.GetType(),
                                         CallBack<int>(&w1, &TestReceiver::OnInt));
         },
         "移除监听错误：尝试为事件BROADCAST_ALL_GOLDCHANGE移除不同类型的委托，当前委托类型为"
         "CallBack，要移除的委托类型为CallBack<int>",
         {}},
        {"broadcast with other arguments than an entry takes",
         [&] {
             // Registered first and therefore called last: the plain c1 entry is served before
             // this CallBack<int> entry turns out not to fit the empty argument list. That is why
             // c1 has been called although the broadcast throws, so a failed broadcast may already
             // have had effects.
             EventCenter::AddListener(kGold, w1.GetType(),
                                      CallBack<int>(&w1, &TestReceiver::OnInt));
             Listen(kGold, c1);
         },
         [] { EventCenter::Broadcast(kGold, {}); },
         "广播事件错误：事件BROADCAST_ALL_GOLDCHANGE对应委托具有不同的类型",
         {"c1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops the listeners of the previous row; an entry left on kGold would change which error
        // the next row gets.
        SingletonRegistry::ResetAll();
        c.setup();
        calls.clear();
        EXPECT_EQ(Thrown(c.misuse), c.message);
        EXPECT_EQ(calls, c.called);
    }
}

TEST_F(EventCenterTest, FailedAddAndRemoveLeaveTheTableAsItWas) {
    Listen(kGold, w1);
    EXPECT_ANY_THROW(
        EventCenter::AddListener(kGold, w1.GetType(), CallBack<int>(&w1, &TestReceiver::OnInt)));
    EXPECT_ANY_THROW(
        EventCenter::RemoveListener(kGold, w1.GetType(), CallBack<int>(&w1, &TestReceiver::OnInt)));
    // The type has no entry under this code, which is an error, unlike removing an unknown
    // callback from an entry that exists.
    EXPECT_ANY_THROW(Unlisten(kGold, c1));
    EXPECT_EQ(Broadcast(kGold, {}), (std::vector<std::string>{"w1"}));
}

TEST_F(EventCenterTest, LaterReceiverTypesAreCalledFirstAndOneTypesCallbacksInOrder) {
    Listen(kGold, w1);
    Listen(kGold, c1);
    Listen(kGold, w2);
    // The TestWindow entry was made by w1, and w2 joined it later without moving it. The
    // TestControl entry is newer and goes first; inside the window entry the order of adding
    // holds, giving c1, w1, w2.
    EXPECT_EQ(Broadcast(kGold, {}), (std::vector<std::string>{"c1", "w1", "w2"}));
    // Broadcasting a code without listeners is no error, in contrast to removing from one.
    EXPECT_TRUE(Broadcast(kDiamond, {}).empty());
}

TEST_F(EventCenterTest, ReceiverListsReachTheirClassesAndClassesDerivedFromThem) {
    // The same three entries go under an ordinary and a system code, as receiver lists have to
    // work alike for both.
    for (GameEventType code : {kGold, kHp}) {
        Listen(code, w1);
        Listen(code, s1);
        Listen(code, c1);
    }
    const auto& window = TestWindow::StaticType();
    const auto& sub = TestSubWindow::StaticType();
    const auto& control = TestControl::StaticType();
    const auto& root = TestReceiver::StaticType();
    struct Case {
        GameEventType code;
        std::vector<const engine::TypeInfo*> permission;
        std::vector<std::string> called;
    };
    // Entries are the outer loop and listed types the inner one. With {window, sub}, s1 matches
    // both and is called twice in a row, then w1 once: s1, s1, w1. Going through the listed types
    // first would give s1, w1, s1.
    const std::vector<Case> cases = {
        {kGold, {}, {"c1", "s1", "w1"}},
        {kGold, {&window}, {"s1", "w1"}},
        {kGold, {&sub}, {"s1"}},
        {kGold, {&root}, {"c1", "s1", "w1"}},
        {kGold, {&control, &window}, {"c1", "s1", "w1"}},
        // An entry that matches two listed types is called twice.
        {kGold, {&window, &sub}, {"s1", "s1", "w1"}},
        {kHp, {&sub}, {"s1"}},
        {kHp, {&control}, {"c1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(GameEventTypeName(c.code) + " to " + std::to_string(c.permission.size()));
        EXPECT_EQ(Broadcast(c.code, c.permission), c.called);
    }
}

TEST_F(EventCenterTest, ArgumentTypesAreCheckedOnlyForTheEntriesABroadcastReaches) {
    // This entry would throw if the broadcast without arguments reached it. Naming TestWindow
    // skips it before its signature is compared.
    EventCenter::AddListener(kGold, c1.GetType(), CallBack<int>(&c1, &TestReceiver::OnInt));
    Listen(kGold, w1);
    EXPECT_EQ(Broadcast(kGold, {&TestWindow::StaticType()}), (std::vector<std::string>{"w1"}));
}

TEST_F(EventCenterTest, RemovalTakesTheLastOccurrenceAndDropsEmptyEntriesAndCodes) {
    Listen(kGold, w1);
    Listen(kGold, w2);
    Listen(kGold, w1);
    Listen(kGold, c1);
    EXPECT_EQ(Broadcast(kGold, {}), (std::vector<std::string>{"c1", "w1", "w2", "w1"}));

    // The window entry holds w1, w2, w1. Removing w1 takes the last one and leaves w1, w2; taking
    // the first would have left w2, w1.
    Unlisten(kGold, w1);
    EXPECT_EQ(Broadcast(kGold, {}), (std::vector<std::string>{"c1", "w1", "w2"}));
    // A callback that is not registered under a present type changes nothing.
    Unlisten(kGold, w3);
    EXPECT_EQ(Broadcast(kGold, {}), (std::vector<std::string>{"c1", "w1", "w2"}));

    Unlisten(kGold, w1);
    Unlisten(kGold, w2);
    // The window entry vanished with its last callback, so the error names the type; the code
    // itself is still there because c1 listens.
    EXPECT_EQ(Thrown([&] { Unlisten(kGold, w2); }),
              "移除监听错误：事件BROADCAST_ALL_GOLDCHANGE没有对应TestWindow类型的委托");
    Unlisten(kGold, c1);
    // Removing c1 emptied the code as well, so the error now says that the code is missing instead
    // of the type.
    EXPECT_EQ(Thrown([&] { Unlisten(kGold, c1); }),
              "移除监听错误：没有事件码BROADCAST_ALL_GOLDCHANGE");
}

TEST_F(EventCenterTest, ListenersMayChangeTheTableWhileABroadcastRuns) {
    TestWindow a{"a", calls};
    TestSubWindow b{"b", calls};
    TestControl c{"c", calls};
    TestReceiver n{"n", calls};
    // The action runs inside c's callback. The first list is what that same broadcast calls, the
    // second what the following one calls on the changed table.
    struct Case {
        const char* what;
        std::function<void()> actionOfC;
        std::vector<std::string> called;
        std::vector<std::string> calledNext;
    };
    // The running broadcast drops entries removed before their turn, still calls the remaining
    // ones once, and ignores entries added meanwhile. A new type goes to the front, so n is first
    // heard in the next broadcast.
    const std::vector<Case> cases = {
        {"removing both entries below",
         [&] {
             Unlisten(kGold, a);
             Unlisten(kGold, b);
         },
         {"c"},
         {"c"}},
        {"removing one entry below calls every other entry once",
         [&] { Unlisten(kGold, a); },
         {"c", "b"},
         {"c", "b"}},
        {"removing itself", [&] { Unlisten(kGold, c); }, {"c", "b", "a"}, {"b", "a"}},
        {"adding a new receiver type",
         [&] { Listen(kGold, n); },
         {"c", "b", "a"},
         {"n", "c", "b", "a"}},
        {"emptying the code and registering again",
         [&] {
             Unlisten(kGold, a);
             Unlisten(kGold, b);
             Unlisten(kGold, c);
             // Registered under a code that was emptied and created anew while the broadcast runs:
             // w1 must wait for the next one, and the old position must not be applied to the new
             // entries.
             Listen(kGold, w1);
         },
         {"c"},
         {"w1"}},
        {"broadcasting another code",
         [&] { EventCenter::Broadcast(kDiamond, {}); },
         {"c", "s1", "b", "a"},
         {"c", "b", "a"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        SingletonRegistry::ResetAll();
        // Registered as a, b, c and so called as c, b, a: when c acts, both other entries are
        // still to come.
        Listen(kGold, a);
        Listen(kGold, b);
        Listen(kGold, c);
        Listen(kDiamond, s1);
        c.action = test.actionOfC;
        EXPECT_EQ(Broadcast(kGold, {}), test.called);
        // Without this the action would run again, and removing an entry that is already gone
        // throws.
        c.action = nullptr;
        EXPECT_EQ(Broadcast(kGold, {}), test.calledNext);
    }
}

TEST_F(EventCenterTest, AnEntrysCallbacksAreFixedWhenItIsCalled) {
    Listen(kGold, w1);
    Listen(kGold, w2);
    // Both callbacks sit in the TestWindow entry. Once that entry's turn has begun its callbacks
    // are settled, so w2 is still called after its removal; the next broadcast finds nothing.
    w1.action = [&] {
        Unlisten(kGold, w1);
        Unlisten(kGold, w2);
    };
    EXPECT_EQ(Broadcast(kGold, {}), (std::vector<std::string>{"w1", "w2"}));
    EXPECT_TRUE(Broadcast(kGold, {}).empty());
}

TEST_F(EventCenterTest, AnEntryThatLeavesDuringItsFirstMatchIsNotCalledAgain) {
    Listen(kGold, s1);
    s1.action = [&] { Unlisten(kGold, s1); };
    // s1 matches both listed types and would normally be called twice, but its first call removes
    // the entry, so the second match is skipped.
    EXPECT_EQ(Broadcast(kGold, {&TestWindow::StaticType(), &TestSubWindow::StaticType()}),
              (std::vector<std::string>{"s1"}));
}

TEST_F(EventCenterTest, ArgumentsReachTheCallbacks) {
    std::vector<std::string> got;
    const auto& control = TestControl::StaticType();
    // Lambdas are told apart by token here: the address of got with the ids 1 to 3.
    EventCenter::AddListener(
        GameEventType::BATTLE_SCENCE_CREATE, control,
        CallBack<int, int, bool>(engine::CallbackToken{&got, 1}, [&got](int ch, int lv, bool sp) {
            got.push_back(std::to_string(ch) + "/" + std::to_string(lv) + (sp ? "/special" : ""));
        }));
    EventCenter::AddListener(
        GameEventType::ADD_BUFF_SELECT_EFFECT, control,
        CallBack<int, std::string>(
            engine::CallbackToken{&got, 2},
            [&got](int kind, std::string text) { got.push_back(std::to_string(kind) + text); }));
    EventCenter::AddListener(GameEventType::ENEMY_ATTACK, control,
                             CallBack<TestReceiver*, float>(engine::CallbackToken{&got, 3},
                                                            [&got](TestReceiver*, float hp) {
                                                                got.push_back(std::to_string(hp));
                                                            }));

    EventCenter::Broadcast(GameEventType::BATTLE_SCENCE_CREATE, {&control}, 2, 5, true);
    // A string literal has to reach a listener that takes std::string, so the caller need not
    // build the string.
    EventCenter::Broadcast(GameEventType::ADD_BUFF_SELECT_EFFECT, {&control}, 3, "+1");
    // The types are spelled out because the arguments are a TestControl* and a double; this
    // converts them to what the listener was registered with.
    EventCenter::Broadcast<TestReceiver*, float>(GameEventType::ENEMY_ATTACK, {&control}, &c1,
                                                 -5.0);
    EXPECT_EQ(got, (std::vector<std::string>{"2/5/special", "3+1", std::to_string(-5.0f)}));
    // A double where the listener takes a float is another callback type.
    EXPECT_EQ(Thrown([&] {
                  // The pointer is cast, so the double is the one mismatch left. Signatures must
                  // match exactly; the value is not converted to float.
                  EventCenter::Broadcast(GameEventType::ENEMY_ATTACK, {&control},
                                         static_cast<TestReceiver*>(&c1), -5.0);
              }),
              "广播事件错误：事件ENEMY_ATTACK对应委托具有不同的类型");
}

// A component that listens from its creation and is destroyed without unregistering.
class TestListenerComponent : public engine::Component {
    QV_TYPE(TestListenerComponent)

public:
    // Static, so it can still be read once the component is gone; for the same reason the test
    // resets it before use.
    static inline int heard = 0;
    void Awake() override {
        // Listens under the component's own type and has no matching removal, so its entry is left
        // in the table when the component is destroyed.
        EventCenter::AddListener(kGold, GetType(), CallBack<>(this, &TestListenerComponent::On));
    }
    void On() { ++heard; }
};
QV_REGISTER_TYPE(TestListenerComponent, engine::Component);

TEST_F(EventCenterTest, ADestroyedListenerThatNeverUnregisteredIsNotCalled) {
    TestListenerComponent::heard = 0;
    engine::GameObject& object = engine::GameObject::Create("Listener");
    object.AddComponent<TestListenerComponent>();
    Listen(kGold, w1);
    EventCenter::Broadcast(kGold, {});
    EXPECT_EQ(TestListenerComponent::heard, 1);

    engine::Object::Destroy(&object);
    Step();
    // The leftover entry neither runs nor throws, and w1 is still served.
    EXPECT_EQ(Broadcast(kGold, {}), (std::vector<std::string>{"w1"}));
    EXPECT_EQ(TestListenerComponent::heard, 1);
}

}  // namespace
