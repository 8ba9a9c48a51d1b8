/*
 * Tests two kinds of shared instance: plain objects built on first access and dropped by the
 * registry reset, and components that live on scene objects. Small manager classes count their
 * constructions or accepted instances in static members, which outlive a test and are therefore
 * set again before use. The scene tests run a frame after a destruction to see its final effect.
 */
#include "core/services/Singleton.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string_view>

#include "core/services/SceneSingleton.h"
#include "game/services/ServicesTest.h"

namespace {

// The static count covers each object constructed, shared or not, while value belongs to one
// object and tells a fresh instance from a used one.
class CountedManager : public Singleton<CountedManager> {
public:
    static inline int constructed = 0;
    CountedManager() { ++constructed; }
    int value = 0;
};

// Its constructor fails as often as failuresLeft says, then succeeds.
class FlakyManager : public Singleton<FlakyManager> {
public:
    static inline int failuresLeft = 0;
    FlakyManager() {
        if (failuresLeft > 0) {
            // Counted down before the throw, so that the next attempt can get through.
            --failuresLeft;
            throw std::runtime_error("not yet");
        }
    }
};

class SingletonTest : public ServicesTest {};

TEST_F(SingletonTest, InstanceIsCreatedOnceAndSharedUntilReset) {
    CountedManager::constructed = 0;
    CountedManager& first = CountedManager::Instance();
    first.value = 7;
    EXPECT_EQ(&CountedManager::Instance(), &first);
    EXPECT_EQ(CountedManager::constructed, 1);
    // Plain instances are still allowed and do not replace the shared one.
    CountedManager other;
    EXPECT_EQ(CountedManager::Instance().value, 7);

    SingletonRegistry::ResetAll();
    EXPECT_EQ(CountedManager::Instance().value, 0);
    // Three constructions: the first shared instance, the local one, and the shared one made again
    // after the reset.
    EXPECT_EQ(CountedManager::constructed, 3);
}

TEST_F(SingletonTest, AThrowingConstructorLeavesNoInstanceAndTheNextCallTriesAgain) {
    FlakyManager::failuresLeft = 1;
    EXPECT_THROW(FlakyManager::Instance(), std::runtime_error);
    // With failuresLeft now at 0 the constructor runs through. The access would not get here if
    // the failed attempt counted as the instance.
    FlakyManager& made = FlakyManager::Instance();
    EXPECT_EQ(&FlakyManager::Instance(), &made);
}

// A scene singleton that counts the creation work it does as the accepted instance.
class TestSceneManager : public SceneSingleton<TestSceneManager> {
    QV_TYPE(TestSceneManager)

public:
    static inline int accepted = 0;

protected:
    // Runs for the instance that is accepted, not for a duplicate, so the count shows how many
    // components took the role.
    void SingletonAwake() override { ++accepted; }
};
QV_REGISTER_TYPE(TestSceneManager, engine::Component);

class SceneSingletonTest : public ServicesTest {
protected:
    SceneSingletonTest() { TestSceneManager::accepted = 0; }

    int CountRoots(std::string_view name) {
        int n = 0;
        // The comparison adds 1 or 0 for each root. Objects below a root are not counted.
        for (const engine::GameObject* root : world().roots()) n += root->name() == name;
        return n;
    }
};

TEST_F(SceneSingletonTest, InstanceCreatesOnePersistentObjectNamedAfterTheType) {
    TestSceneManager& first = TestSceneManager::Instance();
    EXPECT_EQ(&TestSceneManager::Instance(), &first);
    EXPECT_EQ(CountRoots("TestSceneManager"), 1);
    EXPECT_TRUE(first.gameObject().persistent());
    EXPECT_EQ(TestSceneManager::accepted, 1);
}

TEST_F(SceneSingletonTest, InstanceFindsAComponentAlreadyInTheScene) {
    engine::GameObject& placed = engine::GameObject::Create("Launch");
    auto& component = placed.AddComponent<TestSceneManager>();
    EXPECT_EQ(&TestSceneManager::Instance(), &component);
    // No object named after the type exists, so the access took the component on "Launch" instead
    // of creating one.
    EXPECT_EQ(CountRoots("TestSceneManager"), 0);
}

TEST_F(SceneSingletonTest, ALaterDuplicateDestroysItsOwnObjectAndSkipsItsCreationWork) {
    engine::GameObject& a = engine::GameObject::Create("A");
    auto& first = a.AddComponent<TestSceneManager>();
    engine::GameObject& b = engine::GameObject::Create("B");
    b.AddComponent<TestSceneManager>();
    // Still 1 directly after the second component is added: the duplicate is turned away while it
    // is being added, before any frame runs.
    EXPECT_EQ(TestSceneManager::accepted, 1);
    EXPECT_EQ(CountLog(engine::LogLevel::Warning, "Duplicate TestSceneManager"), 1);
    // B is looked for only after a frame, when its destruction has been carried out.
    Step();
    EXPECT_EQ(Find("B"), nullptr);
    EXPECT_NE(Find("A"), nullptr);
    EXPECT_EQ(&TestSceneManager::Instance(), &first);
}

TEST_F(SceneSingletonTest, AnInstanceBeingDestroyedGivesWayToItsSuccessor) {
    engine::GameObject& oldRoot = engine::GameObject::Create("OldControlRoot");
    oldRoot.AddComponent<TestSceneManager>();
    // Destroy takes effect later in the frame, so the old component still exists when its
    // successor is added.
    engine::Object::Destroy(&oldRoot);
    // A new battle is built in the same frame as the old one is torn down.
    engine::GameObject& newRoot = engine::GameObject::Create("NewControlRoot");
    auto& successor = newRoot.AddComponent<TestSceneManager>();
    EXPECT_EQ(&TestSceneManager::Instance(), &successor);
    Step();
    EXPECT_NE(Find("NewControlRoot"), nullptr);
    // Both were accepted in turn, and the missing warning shows that the successor was not taken
    // for a duplicate.
    EXPECT_EQ(TestSceneManager::accepted, 2);
    EXPECT_EQ(CountLog(engine::LogLevel::Warning), 0);
}

TEST_F(SceneSingletonTest, AfterTheInstanceIsDestroyedTheNextAccessCreatesANewOne) {
    // The access itself creates the first instance, which accounts for one of the two acceptances
    // counted below.
    engine::Object::Destroy(&TestSceneManager::Instance().gameObject());
    Step();
    TestSceneManager& second = TestSceneManager::Instance();
    EXPECT_EQ(CountRoots("TestSceneManager"), 1);
    EXPECT_EQ(TestSceneManager::accepted, 2);
    EXPECT_TRUE(second.gameObject().activeSelf());
}

}  // namespace
