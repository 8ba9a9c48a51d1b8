/*
 * Checks in which frame, and in which of its two phases, each kind of wait lets its task go on.
 * Where the phase matters, a test drives the frame by hand in the order BeginFrame, ResumeFrame,
 * ResumeEndOfFrame; elsewhere it uses the fixture's Frame and Frames. Start runs a body up to its
 * first wait, so the counters below already stand at 1 before any resume.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/tasks/TaskFixture.h"

namespace engine {
namespace {

using TaskWaitTest = TaskFixture;

template <class Wait>
Task ResumeAfter(Wait wait, int64_t* resumedFrame) {
    // The wait is a by-value parameter, so it lives in the coroutine frame and outlasts the
    // caller's temporary.
    co_await std::move(wait);
    *resumedFrame = Time::frameCount();
}

Task CountFrames(int* resumes) {
    while (true) {
        ++*resumes;
        co_await NextFrame{};
    }
}

Task CountEndsOfFrame(int* resumes) {
    while (true) {
        ++*resumes;
        co_await EndOfFrame{};
    }
}

// The flag is read through a pointer on every check, so a test can flip it while the task waits.
Task WaitForFlag(const bool* flag, int* checks, bool* resumed) {
    co_await WaitUntil{[flag, checks] {
        ++*checks;
        return *flag;
    }};
    *resumed = true;
}

struct WaitCase {
    std::string name;
    std::function<Task(int64_t*)> make;
    // Unscaled seconds per frame; scaled waits advance by dt times timeScale. At 0.1 and scale 2
    // that is 0.2 a frame, so one second takes 5 frames.
    float dt;
    float timeScale;
    int64_t expectedFrame;  // -1: still waiting after 100 frames
};

TEST_F(TaskWaitTest, EachWaitResumesInTheFrameItIsOver) {
    // Zero seconds still cost one frame, while a predicate that is already true does not suspend
    // at all and resumes in frame 0. Real 0.25 s at 0.1 s frames stands at 0.2 after two frames
    // and is over in the third.
    const std::vector<WaitCase> cases = {
        {"next frame", [](int64_t* f) { return ResumeAfter(NextFrame{}, f); }, 0.1f, 1.0f, 1},
        {"end of frame", [](int64_t* f) { return ResumeAfter(EndOfFrame{}, f); }, 0.1f, 1.0f, 1},
        {"1 s at 0.02 s frames", [](int64_t* f) { return ResumeAfter(WaitSeconds{1.0f}, f); },
         0.02f, 1.0f, 50},
        {"1 s at 1/60 s frames", [](int64_t* f) { return ResumeAfter(WaitSeconds{1.0f}, f); },
         1.0f / 60.0f, 1.0f, 60},
        {"1 s at time scale 2", [](int64_t* f) { return ResumeAfter(WaitSeconds{1.0f}, f); }, 0.1f,
         2.0f, 5},
        {"zero seconds", [](int64_t* f) { return ResumeAfter(WaitSeconds{0.0f}, f); }, 0.1f, 1.0f,
         1},
        {"scaled seconds stand still at time scale 0",
         [](int64_t* f) { return ResumeAfter(WaitSeconds{1.0f}, f); }, 0.1f, 0.0f, -1},
        {"real seconds go on at time scale 0",
         [](int64_t* f) { return ResumeAfter(WaitRealSeconds{1.0f}, f); }, 0.1f, 0.0f, 10},
        {"real seconds ignore the time scale",
         [](int64_t* f) { return ResumeAfter(WaitRealSeconds{0.25f}, f); }, 0.1f, 4.0f, 3},
        {"predicate already true",
         [](int64_t* f) { return ResumeAfter(WaitUntil{[] { return true; }}, f); }, 0.1f, 1.0f, 0},
    };
    for (const WaitCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Frame numbers are compared as absolute values, so each case has to count from 0 again.
        TimeDriver::Reset();
        Time::setTimeScale(c.timeScale);
        int64_t resumed = -1;
        const TaskHandle handle = Start(c.make(&resumed));
        for (int frame = 0; frame < 100 && resumed < 0; ++frame) Frame(c.dt);
        EXPECT_EQ(resumed, c.expectedFrame);
        // Ends the case that is still waiting; its coroutine holds a pointer to the local resumed,
        // which goes away with this iteration.
        tasks.Stop(handle);
    }
}

TEST_F(TaskWaitTest, NextFrameStartedDuringAFrameWaitsForTheFollowingFrame) {
    int resumes = 0;
    TimeDriver::BeginFrame(0.1f);
    Start(CountFrames(&resumes));  // as from Update: frame 1 is already under way
    tasks.ResumeFrame();
    tasks.ResumeEndOfFrame();
    // Only the run inside Start has counted: a wait begun in frame 1 is not over in frame 1's own
    // phases.
    EXPECT_EQ(resumes, 1);

    Frames(5);
    EXPECT_EQ(resumes, 6);  // once per frame, never twice in one phase
}

TEST_F(TaskWaitTest, EndOfFrameResumesInTheSameFramesEndPhaseOnly) {
    int resumes = 0;
    TimeDriver::BeginFrame(0.1f);
    Start(CountEndsOfFrame(&resumes));
    tasks.ResumeFrame();
    // The frame phase leaves an end-of-frame wait alone, so the count is still the one from Start.
    EXPECT_EQ(resumes, 1);
    tasks.ResumeEndOfFrame();
    EXPECT_EQ(resumes, 2);

    Frames(3);
    EXPECT_EQ(resumes, 5);
}

TEST_F(TaskWaitTest, WaitUntilChecksOncePerFrameAndResumesWhenTrue) {
    bool flag = false;
    int checks = 0;
    bool resumed = false;
    Start(WaitForFlag(&flag, &checks, &resumed));
    EXPECT_EQ(checks, 1);  // checked at the wait itself

    Frames(3);
    // One check at the wait plus one for each of the three frames.
    EXPECT_EQ(checks, 4);
    EXPECT_FALSE(resumed);

    flag = true;
    tasks.ResumeEndOfFrame();
    EXPECT_FALSE(resumed);  // only the frame phase checks predicates
    Frame();
    EXPECT_TRUE(resumed);
    // Four earlier checks and the one that found the flag set; the lone end phase above added
    // none.
    EXPECT_EQ(checks, 5);
    EXPECT_EQ(tasks.RunningCount(), 0u);
}

}  // namespace
}  // namespace engine
