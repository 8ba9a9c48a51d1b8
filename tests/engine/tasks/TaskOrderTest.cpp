/*
 * Starts tasks with different waits, each adding its tag to a shared trace when it resumes, and
 * compares the trace with the expected order. Within a frame the kind of wait decides first, and
 * among waits of one kind the order in which they began.
 */
#include <string>
#include <vector>

#include "engine/tasks/TaskFixture.h"

namespace engine {
namespace {

using TaskOrderTest = TaskFixture;
using Trace = std::vector<std::string>;

template <class Wait>
Task Record(Trace* trace, std::string tag, Wait wait) {
    co_await std::move(wait);
    trace->push_back(std::move(tag));
}

bool Always() {
    return true;
}

TEST_F(TaskOrderTest, FramePhaseResumesFramesThenSecondsThenPredicates) {
    Trace trace;
    Start(Record(&trace, "end of frame", EndOfFrame{}));
    // False in frame 0, so the task has to park instead of passing straight through.
    Start(Record(&trace, "until", WaitUntil{[] { return Time::frameCount() > 0; }}));
    Start(Record(&trace, "real", WaitRealSeconds{0.5f}));
    Start(Record(&trace, "scaled", WaitSeconds{0.1f}));
    Start(Record(&trace, "next frame", NextFrame{}));
    // One second makes both timed waits due at once, so their deadlines cannot explain the order.
    Frame(1.0f);
    EXPECT_EQ(trace, (Trace{"next frame", "real", "scaled", "until", "end of frame"}));
}

TEST_F(TaskOrderTest, TasksOfOneKindResumeInTheOrderTheyBeganWaiting) {
    Trace trace;
    // Due in the same frame: the order they began waiting wins over their deadlines.
    Start(Record(&trace, "long", WaitSeconds{0.9f}));
    Start(Record(&trace, "short", WaitSeconds{0.1f}));
    Start(Record(&trace, "real", WaitRealSeconds{0.2f}));
    Start(Record(&trace, "a", NextFrame{}));
    Start(Record(&trace, "b", NextFrame{}));
    Start(Record(&trace, "c", WaitUntil{Always}));
    Start(Record(&trace, "d", EndOfFrame{}));
    Start(Record(&trace, "e", EndOfFrame{}));
    // A predicate that is true at the start does not suspend, so this tag is recorded before any
    // frame.
    EXPECT_EQ(trace, Trace{"c"});
    Frame(1.0f);
    EXPECT_EQ(trace, (Trace{"c", "a", "b", "long", "short", "real", "d", "e"}));
}

}  // namespace
}  // namespace engine
