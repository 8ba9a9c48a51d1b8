/*
 * Runs small coroutines on the shared CoroutineManager and counts the frames they live through.
 * The manager has to be initialized before its instance can be used; a task then runs to its first
 * wait inside Run and resumes once per step. The tests end tasks by handle, by name and by
 * exception, and check that other tasks carry on.
 */
#include "core/services/CoroutineManager.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/tasks/Waits.h"
#include "game/services/ServicesTest.h"

namespace {

// Counts before it waits, so the total is one from Run plus one per step. The int must outlive the
// task, which never ends by itself.
engine::Task CountFrames(int* frames) {
    for (;;) {
        ++*frames;
        co_await engine::NextFrame{};
    }
}

engine::Task FailAfterOneFrame() {
    co_await engine::NextFrame{};
    throw std::runtime_error("countdown broke");
}

class CoroutineManagerTest : public ServicesTest {
protected:
    // Initializes first because the instance is empty until then, and using an empty one throws.
    CoroutineManager& Runner() {
        CoroutineManager::Initialize();
        return *CoroutineManager::Instance();
    }
};

TEST_F(CoroutineManagerTest, InstanceIsEmptyUntilInitialize) {
    EXPECT_FALSE(CoroutineManager::Instance());
    EXPECT_THROW(CoroutineManager::Instance()->Run(engine::Task{}), engine::MissingReference);
}

TEST_F(CoroutineManagerTest, ASecondInitializeKeepsOneRunnerAndWarnsOnce) {
    CoroutineManager::Initialize();
    const engine::Ref<CoroutineManager> first = CoroutineManager::Instance();
    CoroutineManager::Initialize();
    EXPECT_EQ(CoroutineManager::Instance(), first);
    EXPECT_EQ(CountLog(engine::LogLevel::Warning, "Duplicate initialize CoroutineManager"), 1);
    int runners = 0;
    for (const engine::GameObject* root : world().roots())
        runners += root->name() == "CoroutineManager";
    EXPECT_EQ(runners, 1);
    EXPECT_TRUE(first->gameObject().persistent());
}

TEST_F(CoroutineManagerTest, ATaskOutlivesTheObjectOfItsStarterUntilItsHandleStopsIt) {
    CoroutineManager& runner = Runner();
    engine::GameObject& view = engine::GameObject::Create("WindowView");
    int frames = 0;
    const engine::TaskHandle handle = runner.Run(CountFrames(&frames));
    EXPECT_EQ(frames, 1);  // ran up to its first wait inside Run
    engine::Object::Destroy(&view);
    Step(3);
    // One count from Run and three from the steps make 4; destroying the unrelated view changed
    // nothing.
    EXPECT_EQ(frames, 4);

    runner.Terminate(handle);
    Step(2);
    EXPECT_EQ(frames, 4);
    runner.Terminate(handle);  // stopping an ended task does nothing
    Step();
    EXPECT_EQ(frames, 4);
}

TEST_F(CoroutineManagerTest, TerminateByNameStopsOnlyTheTasksOfThatName) {
    CoroutineManager& runner = Runner();
    int blinks = 0, ticks = 0;
    runner.Run(CountFrames(&blinks), "Blink");
    runner.Run(CountFrames(&ticks), "DailyTick");
    runner.Terminate("Blink");
    Step(2);
    // Blink keeps its single count from Run, while DailyTick reaches 1 + 2 = 3.
    EXPECT_EQ(blinks, 1);
    EXPECT_EQ(ticks, 3);
}

TEST_F(CoroutineManagerTest, AThrowingTaskEndsAloneAndIsLogged) {
    CoroutineManager& runner = Runner();
    int frames = 0;
    runner.Run(FailAfterOneFrame());
    runner.Run(CountFrames(&frames));
    Step(2);
    // The failing task throws in the first step, yet this one is resumed in both: 1 + 2 = 3.
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(CountLog(engine::LogLevel::Exception, "countdown broke"), 1);
}

}  // namespace
