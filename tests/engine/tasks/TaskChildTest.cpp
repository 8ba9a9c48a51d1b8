/*
 * Runs tasks that await other tasks and records what happens in which frame. A child starts inside
 * the parent's own step, and the parent goes on in the same step in which the child ends. An
 * exception leaves the child at the parent's co_await, where it can be caught or passed on to end
 * the task. Stopping the parent destroys the frames of both.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/tasks/TaskFixture.h"

namespace engine {
namespace {

using TaskChildTest = TaskFixture;
using Trace = std::vector<std::string>;

// With frames at 0 the body never suspends, so the child begins and ends within the parent's
// co_await.
Task Child(Trace* trace, int frames) {
    trace->push_back("child begins");
    for (int i = 0; i < frames; ++i) co_await NextFrame{};
    trace->push_back("child ends at " + std::to_string(Time::frameCount()));
}

Task Parent(Trace* trace) {
    trace->push_back("parent begins");
    co_await Child(trace, 2);
    trace->push_back("parent goes on at " + std::to_string(Time::frameCount()));
    co_await Child(trace, 0);
    trace->push_back("parent ends");
}

Task ThrowingChild() {
    co_await NextFrame{};
    throw std::runtime_error("child failed");
}

Task CatchingParent(std::string* caught) {
    try {
        co_await ThrowingChild();
    } catch (const std::runtime_error& e) {
        *caught = e.what();
    }
    // Waiting once more keeps this task alive after the catch, so the test can see it still
    // running.
    co_await NextFrame{};
}

Task PassingParent() {
    co_await ThrowingChild();
}

Task GuardedChild(int* live) {
    FrameGuard guard(live);
    while (true) co_await NextFrame{};
}

Task GuardedParent(int* live) {
    FrameGuard guard(live);
    co_await GuardedChild(live);
}

TEST_F(TaskChildTest, ChildRunsAtOnceAndParentGoesOnWhenItEnds) {
    Trace trace;
    const TaskHandle handle = Start(Parent(&trace));
    EXPECT_EQ(trace, (Trace{"parent begins", "child begins"}));

    // The first child waits two frames. The second waits for none, so the rest of the trace falls
    // into frame 2.
    Frames(2);
    EXPECT_EQ(trace,
              (Trace{"parent begins", "child begins", "child ends at 2", "parent goes on at 2",
                     "child begins", "child ends at 2", "parent ends"}));
    EXPECT_FALSE(tasks.IsRunning(handle));
}

TEST_F(TaskChildTest, ChildExceptionReachesTheParent) {
    std::string caught;
    const TaskHandle catching = Start(CatchingParent(&caught));
    const TaskHandle passing = Start(PassingParent(), "passing");
    Frame();
    EXPECT_EQ(caught, "child failed");
    EXPECT_TRUE(tasks.IsRunning(catching));
    EXPECT_FALSE(tasks.IsRunning(passing));
    EXPECT_EQ(exceptions, (std::vector<std::string>{"Task passing: child failed"}));
}

TEST_F(TaskChildTest, StoppingTheParentDestroysTheChild) {
    const TaskHandle handle = Start(GuardedParent(&live));
    Frame();
    // One guard sits in the parent's frame and one in the child's.
    EXPECT_EQ(live, 2);
    tasks.Stop(handle);
    EXPECT_EQ(live, 0);
    EXPECT_EQ(tasks.RunningCount(), 0u);
}

}  // namespace
}  // namespace engine
