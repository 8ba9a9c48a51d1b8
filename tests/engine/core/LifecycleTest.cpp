/*
 * Pins down which callbacks a component receives, and when, from being added to being destroyed. A
 * Recorder writes its callbacks into the shared journal; a test performs one action or one frame,
 * takes the journal and compares the whole list, so an extra callback fails as surely as a missing
 * one. Ref handles show whether an object is still alive. The last tests cover exceptions, handle
 * comparison and creation by type name.
 */
#include <gtest/gtest.h>

#include "engine/core/Recorder.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

using core_test::Journal;
using core_test::Recorder;
using engine::GameObject;
using engine::Object;

namespace {

using Strings = std::vector<std::string>;

class LifecycleTest : public testing_support::EngineTest {
protected:
    LifecycleTest() { Journal().clear(); }
    // Returns the entries and empties the journal in one go, so the next expectation covers just
    // what happened since.
    Strings Take() { return std::exchange(Journal(), {}); }
    // Frames at 50 fps give exactly one fixed step each.
    void Frame() { Step(1, 0.02f); }
};

TEST_F(LifecycleTest, AddToActiveObjectWakesAtOnceAndStartsBeforeFirstTick) {
    GameObject& go = GameObject::Create("A");
    Recorder& r = go.AddComponent<Recorder>();
    EXPECT_EQ(Take(), (Strings{"r.Awake", "r.OnEnable"}));
    // Set after Awake and OnEnable have run but before the first frame; "Start:7" below shows that
    // Start waits long enough to see it.
    r.configured = 7;
    Frame();
    EXPECT_EQ(Take(), (Strings{"r.Start:7", "r.FixedUpdate", "r.Update", "r.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivationOnly) {
    GameObject& go = GameObject::Create("A");
    go.SetActive(false);
    go.AddComponent<Recorder>();
    Frame();
    EXPECT_EQ(Take(), Strings{});
    go.SetActive(true);
    EXPECT_EQ(Take(), (Strings{"r.Awake", "r.OnEnable"}));
    // A second round trip gives OnDisable and OnEnable but no further Awake.
    go.SetActive(false);
    go.SetActive(true);
    EXPECT_EQ(Take(), (Strings{"r.OnDisable", "r.OnEnable"}));
}

TEST_F(LifecycleTest, ChildOfInactiveParentWakesWithTheParent) {
    GameObject& parent = GameObject::Create("P");
    GameObject& child = GameObject::Create("C");
    child.transform().SetParent(&parent.transform());
    parent.SetActive(false);
    // The label can still be set here because the inactive parent holds back Awake, the first
    // callback that would use it.
    child.AddComponent<Recorder>().label = "c";
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(child.activeSelf());
    parent.SetActive(true);
    EXPECT_EQ(Take(), (Strings{"c.Awake", "c.OnEnable"}));
}

TEST_F(LifecycleTest, DisabledComponentAwakesButStartsOnlyWhenEnabled) {
    GameObject& go = GameObject::Create("A");
    go.SetActive(false);
    Recorder& r = go.AddComponent<Recorder>();
    // Disabled before the first activation: waking depends on the object, while OnEnable and Start
    // also need the component to be enabled.
    r.SetEnabled(false);
    go.SetActive(true);
    Frame();
    EXPECT_EQ(Take(), Strings{"r.Awake"});
    r.SetEnabled(true);
    Frame();
    EXPECT_EQ(Take(),
              (Strings{"r.OnEnable", "r.Start:0", "r.FixedUpdate", "r.Update", "r.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToEndOfFrameAndCoversTheSubtree) {
    GameObject& parent = GameObject::Create("P");
    parent.AddComponent<Recorder>().label = "p";
    GameObject& child = GameObject::Create("C");
    child.transform().SetParent(&parent.transform());
    child.AddComponent<Recorder>().label = "c";
    engine::Ref<GameObject> parentRef(&parent);
    engine::Ref<GameObject> childRef(&child);
    // Uses up the waking and Start callbacks, so the list below holds one ordinary frame and the
    // teardown.
    Frame();
    Take();

    Object::Destroy(&parent);
    Object::Destroy(&parent);  // idempotent
    EXPECT_TRUE(parentRef);    // still alive until the end of the frame
    EXPECT_EQ(Take(), Strings{});
    // The doomed objects still get a complete frame. Both objects finish one phase before the next
    // begins, and the teardown then goes parent first, with OnDisable before OnDestroy for each.
    // One pair per object shows that the second Destroy added nothing.
    Frame();
    EXPECT_EQ(Take(), (Strings{"p.FixedUpdate", "c.FixedUpdate", "p.Update", "c.Update",
                               "p.LateUpdate", "c.LateUpdate", "p.OnDisable", "p.OnDestroy",
                               "c.OnDisable", "c.OnDestroy"}));
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    // A handle to a destroyed object equals null, and using it throws instead of reaching freed
    // memory.
    EXPECT_EQ(parentRef, nullptr);
    EXPECT_THROW(parentRef->name(), engine::MissingReference);
    EXPECT_EQ(world().objectCount(), 0u);
}

TEST_F(LifecycleTest, DestroyingAnInactiveObjectRunsOnDestroyWithoutOnDisable) {
    GameObject& go = GameObject::Create("A");
    go.AddComponent<Recorder>();
    go.SetActive(false);
    // Drops the OnDisable that the deactivation caused, so the check below proves it is not sent a
    // second time.
    Take();
    Object::Destroy(&go);
    Frame();
    EXPECT_EQ(Take(), Strings{"r.OnDestroy"});
}

TEST_F(LifecycleTest, ComponentDestroyLeavesTheObject) {
    GameObject& go = GameObject::Create("A");
    Recorder& r = go.AddComponent<Recorder>();
    engine::Ref<Recorder> ref(&r);
    Take();
    // Destroyed before its first frame, the component still gets Start and a full frame of updates
    // before the teardown.
    Object::Destroy(ref);
    Frame();
    EXPECT_EQ(Take(), (Strings{"r.Start:0", "r.FixedUpdate", "r.Update", "r.LateUpdate",
                               "r.OnDisable", "r.OnDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_EQ(go.GetComponent<Recorder>(), nullptr);
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForScaledTime) {
    GameObject& go = GameObject::Create("A");
    engine::Ref<GameObject> ref(&go);
    Object::Destroy(&go, 0.1f);
    // Five frames of 0.02 s reach about 0.1 s and the object is still there; the sixth, at 0.12 s,
    // takes it away.
    Step(5, 0.02f);
    EXPECT_TRUE(ref);
    Step(1, 0.02f);
    EXPECT_FALSE(ref);
}

// Fails on each Update, to show that the error stays within one callback.
class Thrower : public engine::Component {
    QV_TYPE(Thrower)

public:
    void Update() override { throw std::runtime_error("boom"); }
};
QV_REGISTER_TYPE(Thrower, engine::Component);

TEST_F(LifecycleTest, ExceptionInOneCallbackIsLoggedAndTheFrameGoesOn) {
    GameObject::Create("T").AddComponent<Thrower>();
    GameObject::Create("A").AddComponent<Recorder>();
    Take();
    Frame();
    // The recorder's Update and LateUpdate both come through although another component threw
    // during the same frame.
    EXPECT_EQ(Take(), (Strings{"r.Start:0", "r.FixedUpdate", "r.Update", "r.LateUpdate"}));
    EXPECT_EQ(CountLog(engine::LogLevel::Exception, "boom"), 1);
}

TEST_F(LifecycleTest, HandlesCompareByIdentity) {
    GameObject& a = GameObject::Create("A");
    GameObject& b = GameObject::Create("B");
    EXPECT_EQ(engine::Ref<GameObject>(&a), engine::Ref<GameObject>(&a));
    EXPECT_NE(engine::Ref<GameObject>(&a), engine::Ref<GameObject>(&b));
    EXPECT_EQ(engine::Ref<GameObject>(), nullptr);
    // As checks the actual type behind a base handle and gives an empty handle if it does not
    // match.
    engine::Ref<engine::Component> asBase(&a.AddComponent<Recorder>());
    EXPECT_TRUE(asBase.As<Recorder>());
    EXPECT_FALSE(asBase.As<Thrower>());
}

TEST_F(LifecycleTest, TypeRegistryCreatesByNameWithFallBack) {
    GameObject& go = GameObject::Create("A");
    engine::Component* exact = go.AddComponent("Recorder");
    ASSERT_NE(exact, nullptr);
    EXPECT_EQ(exact->GetType().name, "Recorder");
    // The second name is used when the first is not registered. Without a fallback, an unknown
    // name gives null and one logged error.
    engine::Component* fallback = go.AddComponent("Recorder9999", "Recorder");
    ASSERT_NE(fallback, nullptr);
    EXPECT_TRUE(fallback->GetType().IsA("Component"));
    EXPECT_EQ(go.AddComponent("NoSuchType"), nullptr);
    EXPECT_EQ(CountLog(engine::LogLevel::Error, "NoSuchType"), 1);
    // A query for the base type matches derived ones, and the transform is the first component on
    // the object.
    EXPECT_EQ(go.GetComponent("Component"), &go.transform());
}

}  // namespace
