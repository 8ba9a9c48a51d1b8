/*
 * Checks what stopping a task does to its coroutine, whether the stop comes from the test, from
 * another task or from the task's own body. The coroutines report through pointers: a stage or
 * counter shows how far a body got, and the fixture's live count, held up by a FrameGuard, shows
 * whether a coroutine frame still exists. A suspended task is destroyed within the Stop call,
 * while a running one goes on to its next wait and is destroyed there. Start runs a body up to its
 * first wait before returning the handle, so bodies that need their own handle take a pointer to
 * the variable it is stored in.
 */
#include <string>
#include <vector>

#include "engine/tasks/TaskFixture.h"

namespace engine {
namespace {

using TaskStopTest = TaskFixture;

// The loop has no exit, so only destruction of the coroutine frame runs the guard's destructor.
// Counting after the wait keeps ticks at 0 until the first resume.
Task Ticker(int* ticks, int* live) {
    FrameGuard guard(live);
    while (true) {
        co_await NextFrame{};
        ++*ticks;
    }
}

// Stops itself on its first resume and then reaches one more wait, which it must not pass.
Task StopsItself(const TaskHandle* self, int* stage, int* live) {
    FrameGuard guard(live);
    co_await NextFrame{};
    // The handle is read only here, after a wait, because the test assigns it once Start has
    // returned.
    TaskScheduler::Current().Stop(*self);
    *stage = 1;
    co_await NextFrame{};
    *stage = 2;
}

// Stops itself before its first wait, while Start is still running and no handle exists yet, so it
// has to go through its owner.
Task StopsItsOwnerAtOnce(int* stage, int* live) {
    FrameGuard guard(live);
    TaskScheduler::Current().StopOwner(TaskFixture::kOwner);
    *stage = 1;
    co_await NextFrame{};
    *stage = 2;
}

Task StopsItselfThenAwaitsChild(const TaskHandle* self, int* childRuns) {
    co_await NextFrame{};
    TaskScheduler::Current().Stop(*self);
    // The lambda takes the counter as a parameter, not a capture, so the pointer is copied into
    // the child's own coroutine frame. The count is the child's first statement, so 0 means its
    // body was not entered.
    co_await [](int* runs) -> Task {
        ++*runs;
        co_return;
    }(childRuns);
}

Task StopsOther(const TaskHandle* other) {
    co_await NextFrame{};
    TaskScheduler::Current().Stop(*other);
}

// Has no wait before the stop, so all of it runs inside the Start call of the task it stops.
Task StopsCaller(TaskHandle caller) {
    TaskScheduler::Current().Stop(caller);
    co_return;
}

// Starts a task that stops this one while this body is still on the stack.
Task StartsItsOwnStopper(const TaskHandle* self, int* stage, int* live) {
    FrameGuard guard(live);
    co_await NextFrame{};
    TaskScheduler::Current().Start(2, StopsCaller(*self));
    *stage = 1;
    co_await NextFrame{};
    *stage = 2;
}

Task StopsItselfFromItsPredicate(const TaskHandle* self, int* live, bool* resumed) {
    FrameGuard guard(live);
    // The predicate is first checked at the wait itself, when the handle is still empty. Without
    // the early return, stopping an empty handle would do nothing and the true result would let
    // the body run on during Start.
    co_await WaitUntil{[self] {
        if (!*self) return false;
        TaskScheduler::Current().Stop(*self);
        // True says the wait is over, so the stop alone must keep the body from being resumed.
        return true;
    }};
    *resumed = true;
}

TEST_F(TaskStopTest, StoppingARunningTaskDestroysItAndEndsItsWaits) {
    int ticks = 0;
    const TaskHandle handle = Start(Ticker(&ticks, &live));
    Frame();
    tasks.Stop(handle);
    // Zero straight after Stop, with no frame in between: the coroutine frame is destroyed inside
    // the call.
    EXPECT_EQ(live, 0);
    EXPECT_FALSE(tasks.IsRunning(handle));
    Frames(3);
    EXPECT_EQ(ticks, 1);
}

TEST_F(TaskStopTest, StoppingEndedStaleOrEmptyHandlesDoesNothing) {
    int ticks = 0;
    const TaskHandle stopped = Start(Ticker(&ticks, &live));
    tasks.Stop(stopped);
    tasks.Stop(stopped);
    // The new task takes over the stopped one's storage; the old handle must not reach it.
    const TaskHandle other = Start(Ticker(&ticks, &live));
    tasks.Stop(stopped);
    tasks.Stop(TaskHandle{});
    // A value that did not come from Start has to be ignored like the empty handle.
    tasks.Stop(TaskHandle{0xFFFF'FFFF'0000'0123});
    EXPECT_TRUE(tasks.IsRunning(other));
    EXPECT_FALSE(tasks.IsRunning(stopped));
    Frame();
    EXPECT_EQ(ticks, 1);
    // One guard is left, that of the second ticker; the first one's went with its Stop.
    EXPECT_EQ(live, 1);
}

TEST_F(TaskStopTest, TaskStoppingItselfDoesNotPassItsNextWaitAndIsDestroyed) {
    TaskHandle self;
    int stage = 0;
    self = Start(StopsItself(&self, &stage, &live));
    Frame();
    EXPECT_EQ(stage, 1);  // the code up to the next wait still runs
    // Destruction comes in the same frame as the stop, as soon as the body reaches its next wait.
    EXPECT_EQ(live, 0);
    EXPECT_FALSE(tasks.IsRunning(self));
    Frame();
    EXPECT_EQ(stage, 1);
}

TEST_F(TaskStopTest, TaskStoppedDuringItsStartEndsAtItsFirstWait) {
    int stage = 0;
    // The handle that comes back here already refers to an ended task: body, stop and destruction
    // all took place inside Start.
    const TaskHandle handle = Start(StopsItsOwnerAtOnce(&stage, &live));
    EXPECT_EQ(stage, 1);
    EXPECT_EQ(live, 0);
    EXPECT_FALSE(tasks.IsRunning(handle));
    EXPECT_EQ(tasks.RunningCount(), 0u);
}

TEST_F(TaskStopTest, StoppedTaskDoesNotStartTheChildItAwaits) {
    TaskHandle self;
    int childRuns = 0;
    self = Start(StopsItselfThenAwaitsChild(&self, &childRuns));
    Frame();
    EXPECT_EQ(childRuns, 0);
    EXPECT_EQ(tasks.RunningCount(), 0u);
}

TEST_F(TaskStopTest, TaskCanStopAnotherBeforeItsTurn) {
    int ticks = 0;
    TaskHandle victim;
    // Tasks are resumed in the order they were started, so the stopper has to be started before
    // its victim. It reads the victim's handle only in the first frame, after the next line has
    // stored it.
    Start(StopsOther(&victim));
    victim = Start(Ticker(&ticks, &live));
    Frame();
    EXPECT_EQ(ticks, 0);  // stopped earlier in the same phase, so never resumed
    EXPECT_EQ(live, 0);
}

TEST_F(TaskStopTest, TaskStoppedByATaskItStartedFinishesItsStepFirst) {
    TaskHandle self;
    int stage = 0;
    self = Start(StartsItsOwnStopper(&self, &stage, &live));
    Frame();
    EXPECT_EQ(stage, 1);
    EXPECT_EQ(live, 0);
    EXPECT_EQ(tasks.RunningCount(), 0u);
}

TEST_F(TaskStopTest, TaskStoppingItselfFromItsPredicateIsNotResumed) {
    TaskHandle self;
    bool resumed = false;
    self = Start(StopsItselfFromItsPredicate(&self, &live, &resumed));
    // The check at the wait saw an empty handle and returned false, so the task is suspended and
    // its guard is alive. The stop comes with the check in the next frame.
    EXPECT_EQ(live, 1);  // the handle was not known yet at the wait itself
    Frame();
    EXPECT_FALSE(resumed);
    EXPECT_EQ(live, 0);
}

TEST_F(TaskStopTest, StopNamedAndStopOwnerStopOnlyTheirTasks) {
    int ticks = 0;
    const TaskHandle blinkA = Start(Ticker(&ticks, &live), "Blink", 1);
    const TaskHandle blinkB = Start(Ticker(&ticks, &live), "Blink", 1);
    const TaskHandle fade = Start(Ticker(&ticks, &live), "Fade", 1);
    const TaskHandle unnamed = Start(Ticker(&ticks, &live), {}, 1);
    const TaskHandle otherBlink = Start(Ticker(&ticks, &live), "Blink", 2);

    // A name counts only within its owner: this ends both "Blink" tasks of owner 1 and leaves the
    // one of owner 2.
    tasks.StopNamed(1, "Blink");
    tasks.StopNamed(1, "Missing");
    tasks.StopNamed(3, "Blink");
    // An empty name does not stand for tasks without a name; the unnamed one keeps running.
    tasks.StopNamed(1, "");
    EXPECT_FALSE(tasks.IsRunning(blinkA));
    EXPECT_FALSE(tasks.IsRunning(blinkB));
    EXPECT_TRUE(tasks.IsRunning(fade));
    EXPECT_TRUE(tasks.IsRunning(unnamed));
    EXPECT_TRUE(tasks.IsRunning(otherBlink));

    tasks.StopOwner(1);
    tasks.StopOwner(3);
    EXPECT_FALSE(tasks.IsRunning(fade));
    EXPECT_FALSE(tasks.IsRunning(unnamed));
    EXPECT_TRUE(tasks.IsRunning(otherBlink));
    // Of five guards, two went with StopNamed and two with StopOwner, leaving only the task of
    // owner 2.
    EXPECT_EQ(live, 1);

    // The owner's bookkeeping starts afresh after all its tasks are gone.
    const TaskHandle again = Start(Ticker(&ticks, &live), "Blink", 1);
    tasks.StopOwner(1);
    EXPECT_FALSE(tasks.IsRunning(again));
    EXPECT_TRUE(tasks.IsRunning(otherBlink));
}

}  // namespace
}  // namespace engine
