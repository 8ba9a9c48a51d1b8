/*
 * Lets tasks throw at different points and checks that the failing task alone ends. The scheduler
 * catches what leaves a body or a wait predicate and logs it, with the task's name in front if it
 * has one. The fixture's log listener collects these messages for comparison.
 */
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tasks/TaskFixture.h"

namespace engine {
namespace {

using TaskFailureTest = TaskFixture;

Task ThrowAtStart() {
    throw std::runtime_error("at start");
    // Never reached, but its presence makes this function a coroutine. Without it the exception
    // would leave the plain call, before there was a task to start.
    co_return;
}

Task ThrowAfterWait() {
    co_await WaitSeconds{0.0f};
    throw std::out_of_range("after a wait");
}

Task ThrowMissingReference() {
    co_await NextFrame{};
    throw MissingReference("gone");
}

Task ThrowNonStandard() {
    co_await EndOfFrame{};
    // An int has no message to report, so the log falls back to fixed wording.
    throw 42;
}

Task ThrowFromPredicate(int* live) {
    FrameGuard guard(live);
    co_await WaitUntil{[] {
        // The predicate is already asked once at the start, in frame 0. Returning false there
        // parks the task, so the throw comes from a later check.
        if (Time::frameCount() == 0) return false;
        throw std::runtime_error("in predicate");
    }};
}

Task Ticker(int* ticks) {
    while (true) {
        co_await NextFrame{};
        ++*ticks;
    }
}

struct FailureCase {
    std::string name;  // the task's name
    std::function<Task()> make;
    std::string logged;
};

TEST_F(TaskFailureTest, ThrowingBodyEndsIsLoggedAndOthersGoOn) {
    const std::vector<FailureCase> cases = {
        {"", ThrowAtStart, "at start"},
        {"Load", ThrowAfterWait, "Task Load: after a wait"},
        {"", ThrowMissingReference, "gone"},
        {"Odd", ThrowNonStandard, "Task Odd: unknown exception"},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.logged);
        exceptions.clear();
        int before = 0, after = 0;
        const TaskHandle first = Start(Ticker(&before));
        // Starting the failing task between two tickers shows that tasks resumed before and after
        // it both keep their turn.
        const TaskHandle failing = Start(c.make(), c.name);
        const TaskHandle last = Start(Ticker(&after));
        Frames(2);
        EXPECT_EQ(exceptions, std::vector<std::string>{c.logged});
        EXPECT_FALSE(tasks.IsRunning(failing));
        EXPECT_EQ(before, 2);
        EXPECT_EQ(after, 2);
        // The tickers loop forever and would otherwise run on into the next case.
        tasks.Stop(first);
        tasks.Stop(last);
    }
}

TEST_F(TaskFailureTest, ThrowingPredicateEndsItsTask) {
    const TaskHandle handle = Start(ThrowFromPredicate(&live), "Poll");
    EXPECT_TRUE(tasks.IsRunning(handle));
    Frame();
    EXPECT_EQ(exceptions, std::vector<std::string>{"Task Poll: in predicate"});
    EXPECT_FALSE(tasks.IsRunning(handle));
    EXPECT_EQ(live, 0);
}

}  // namespace
}  // namespace engine
