/*
 * Pins down when two callbacks count as equal and what calling one does. A table of pairs built
 * from member functions, free functions and token-tagged lambdas checks equality; counters changed
 * by the targets check the calls. The last test binds a callback to a component in a running world
 * and shows that it turns into a no-op once the component has been destroyed.
 */
#include "core/services/CallBack.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/services/ServicesTest.h"

namespace {

struct Counter {
    int count = 0;
    void Add(int n) { count += n; }
    void Sub(int n) { count -= n; }
    void Peek(int) const {}
};
struct DerivedCounter : Counter {};

// Shared by the free functions and not reset between tests, so a test that reads it sets it to
// zero first.
int freeTotal = 0;
void FreeAdd(int n) {
    freeTotal += n;
}
void FreeSub(int n) {
    freeTotal -= n;
}

TEST(CallBackTest, EqualityComparesIdentities) {
    Counter a, b;
    DerivedCounter d;
    const Counter& constA = a;
    struct Case {
        const char* what;
        CallBack<int> left, right;
        bool equal;
    };
    // Two lambdas cannot be compared, so the token stands in for them: {&a, 1} matches {&a, 1}
    // although the lambdas are distinct objects, while {&a, 2} does not.
    const std::vector<Case> cases = {
        {"same object and method", {&a, &Counter::Add}, {&a, &Counter::Add}, true},
        {"other object", {&a, &Counter::Add}, {&b, &Counter::Add}, false},
        {"other method", {&a, &Counter::Add}, {&a, &Counter::Sub}, false},
        {"derived object, base method",
         {&d, &Counter::Add},
         {static_cast<Counter*>(&d), &Counter::Add},
         true},
        {"const method", {&constA, &Counter::Peek}, {&a, &Counter::Peek}, true},
        {"same function", {&FreeAdd}, {&FreeAdd}, true},
        {"other function", {&FreeAdd}, {&FreeSub}, false},
        {"same token",
         {engine::CallbackToken{&a, 1}, [](int) {}},
         {engine::CallbackToken{&a, 1}, [](int) {}},
         true},
        {"other token id",
         {engine::CallbackToken{&a, 1}, [](int) {}},
         {engine::CallbackToken{&a, 2}, [](int) {}},
         false},
        {"token against member",
         {engine::CallbackToken{&a, 0}, [](int) {}},
         {&a, &Counter::Add},
         false},
        {"both empty", {}, {}, true},
        {"empty against set", {}, {&FreeAdd}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.left == c.right, c.equal);
        // The swapped comparison catches an equality that depends on which side holds the token,
        // the member or nothing.
        EXPECT_EQ(c.right == c.left, c.equal);
    }
}

TEST(CallBackTest, CallsItsTargetAndAnEmptyCallbackDoesNothing) {
    Counter a;
    DerivedCounter d;
    freeTotal = 0;
    int seen = 0;
    CallBack<int>(&a, &Counter::Add)(3);
    CallBack<int>(&d, &Counter::Sub)(2);
    CallBack<int>{&FreeAdd}(4);
    // A default token does not make the callback empty: the function still runs and stores 5.
    CallBack<int>(engine::CallbackToken{}, [&seen](int n) { seen = n; })(5);
    CallBack<int>{}(6);
    EXPECT_EQ(a.count, 3);
    EXPECT_EQ(d.count, -2);
    EXPECT_EQ(freeTotal, 4);
    EXPECT_EQ(seen, 5);
    EXPECT_FALSE(CallBack<int>());
}

class CountingComponent : public engine::Component {
    QV_TYPE(CountingComponent)

public:
    int count = 0;
    void Hit() { ++count; }
};
QV_REGISTER_TYPE(CountingComponent, engine::Component);

class CallBackLifetimeTest : public ServicesTest {};

TEST_F(CallBackLifetimeTest, AMemberCallbackOfADestroyedComponentDoesNothing) {
    engine::GameObject& object = engine::GameObject::Create("Target");
    auto& component = object.AddComponent<CountingComponent>();
    const CallBack<> hit(&component, &CountingComponent::Hit);
    hit();
    EXPECT_EQ(component.count, 1);
    EXPECT_TRUE(hit.alive());

    engine::Object::Destroy(&object);
    // The component is gone after this step, so from here on only the callback may be used, not
    // the component reference.
    Step();
    EXPECT_FALSE(hit.alive());
    hit();  // must not touch the freed component (AddressSanitizer checks this)
}

}  // namespace
