/*
 * Follows a task from creation to destruction: a created body stays unrun, Start runs it to its
 * first wait, and the next frame resumes it. The coroutines write progress through a pointer, to a
 * test's local stage or the fixture's live count, which the tests read between steps. A local
 * stage must outlive any frame that resumes its body.
 */
#include <stdexcept>

#include "engine/tasks/TaskFixture.h"

namespace engine {
namespace {

using TaskStartTest = TaskFixture;

Task MarkAroundWait(int* stage) {
    *stage = 1;
    co_await NextFrame{};
    *stage = 2;
}

Task MarkOnly(int* stage) {
    *stage = 1;
    co_return;
}

Task Guarded(int* live) {
    // Built when the body first runs and destroyed with the coroutine frame, so a body dropped
    // while parked is counted down too.
    FrameGuard guard(live);
    co_await NextFrame{};
}

TEST_F(TaskStartTest, CreatingDoesNotRunStartingRunsToFirstWait) {
    int stage = 0;
    Task task = MarkAroundWait(&stage);
    EXPECT_EQ(stage, 0);

    const TaskHandle handle = Start(std::move(task));
    EXPECT_EQ(stage, 1);
    EXPECT_TRUE(handle);
    EXPECT_TRUE(tasks.IsRunning(handle));
    EXPECT_EQ(tasks.RunningCount(), 1u);

    Frame();
    EXPECT_EQ(stage, 2);
    EXPECT_FALSE(tasks.IsRunning(handle));
    EXPECT_EQ(tasks.RunningCount(), 0u);
}

TEST_F(TaskStartTest, BodyEndingBeforeItsFirstWaitStillGetsAHandle) {
    int stage = 0;
    const TaskHandle handle = Start(MarkOnly(&stage));
    EXPECT_EQ(stage, 1);
    EXPECT_TRUE(handle);
    EXPECT_FALSE(tasks.IsRunning(handle));
    EXPECT_EQ(tasks.RunningCount(), 0u);
}

TEST_F(TaskStartTest, HandlesAreDistinctAndEmptyTasksGetEmptyHandles) {
    int stage = 0;
    // No frame runs in this test, so both bodies stay parked and never write to stage after it has
    // gone out of scope.
    const TaskHandle a = Start(MarkAroundWait(&stage));
    const TaskHandle b = Start(MarkAroundWait(&stage));
    EXPECT_NE(a, b);
    EXPECT_EQ(a, a);

    Task moved = MarkAroundWait(&stage);
    Task taken = std::move(moved);
    EXPECT_FALSE(moved);  // NOLINT(bugprone-use-after-move): a moved-from task is empty
    EXPECT_FALSE(Start(std::move(moved)));
    EXPECT_FALSE(TaskHandle{});
    EXPECT_FALSE(tasks.IsRunning(TaskHandle{}));
}

TEST_F(TaskStartTest, UnstartedTasksAndParkedTasksAreDestroyedWithTheirOwners) {
    { const Task unstarted = Guarded(&live); }
    EXPECT_EQ(live, 0);  // the guard never ran: the body had not started

    {
        // Leaving the scope destroys this scheduler while both bodies are still parked.
        TaskScheduler local(&Time::taskTime);
        local.Start(kOwner, Guarded(&live));
        local.Start(kOwner, Guarded(&live));
        EXPECT_EQ(live, 2);
    }
    EXPECT_EQ(live, 0);
}

TEST_F(TaskStartTest, CurrentIsTheInstalledScheduler) {
    EXPECT_EQ(&TaskScheduler::Current(), &tasks);
    TaskScheduler::SetCurrent(nullptr);
    EXPECT_THROW(TaskScheduler::Current(), std::logic_error);
}

}  // namespace
}  // namespace engine
