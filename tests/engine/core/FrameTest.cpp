/*
 * Checks the order of work within a frame, the number of fixed steps, the clock readings and the
 * moments at which tasks stop. Recorder callbacks, phase hooks and a coroutine append to one
 * shared journal, so order can be compared as a plain list of strings. Step drives the frames with
 * a chosen length, which makes the expected counts exact.
 */
#include <gtest/gtest.h>

#include <iterator>

#include "engine/core/Recorder.h"
#include "engine/core/Time.h"
#include "engine/tasks/Waits.h"
#include "support/EngineTest.h"

using core_test::Journal;
using engine::FramePhase;
using engine::GameObject;
using engine::Time;

namespace {

using Strings = std::vector<std::string>;

class FrameTest : public testing_support::EngineTest {
protected:
    // The journal is a static that outlives a test, so entries of an earlier one would otherwise
    // show up here.
    FrameTest() { Journal().clear(); }
};

engine::Task NoteFrames() {
    for (;;) {
        co_await engine::NextFrame{};
        Journal().push_back("task.NextFrame");
        co_await engine::EndOfFrame{};
        Journal().push_back("task.EndOfFrame");
    }
}

TEST_F(FrameTest, OneFrameRunsTheFrameTableInOrder) {
    GameObject& go = GameObject::Create("A");
    auto& r = go.AddComponent<core_test::Recorder>();
    constexpr const char* kPhases[] = {
        "Input", "FixedUpdate", "Physics", "Navigation", "Update", "AfterUpdate", "BeforeTasks",
        "Tasks", "Animation",   "Tweens",  "LateUpdate", "Layout", "Render",      "Overlay"};
    // A phase added to the enum without a name here stops the build instead of leaving that phase
    // without a hook.
    static_assert(std::size(kPhases) == static_cast<size_t>(FramePhase::Count));
    for (size_t p = 0; p < std::size(kPhases); ++p) {
        // The hook runs long after this loop, so it captures the name by value. In the expected
        // list it follows the component callbacks of its own phase.
        world().AddHook(static_cast<FramePhase>(p),
                        [name = kPhases[p]] { Journal().push_back(std::string("hook.") + name); });
    }
    // A first frame gets one-time callbacks such as Start out of the way before the journal is
    // cleared and the measured frame runs.
    Step(1, 0.02f);
    r.StartTask(NoteFrames());
    Journal().clear();
    // Two fixed steps: the fixed-step rows run as a block, twice.
    Step(1, 0.04f);
    EXPECT_EQ(Journal(),
              (Strings{"hook.Input",     "r.FixedUpdate",    "hook.FixedUpdate", "hook.Physics",
                       "r.FixedUpdate",  "hook.FixedUpdate", "hook.Physics",     "hook.Navigation",
                       "r.Update",       "hook.Update",      "hook.AfterUpdate", "hook.BeforeTasks",
                       "task.NextFrame", "hook.Tasks",       "hook.Animation",   "hook.Tweens",
                       "r.LateUpdate",   "hook.LateUpdate",  "hook.Layout",      "hook.Render",
                       "hook.Overlay",   "task.EndOfFrame"}));
}

struct FixedCase {
    float frameSeconds;
    float timeScale;
    int frames;
    int expectedFixedSteps;
};

// GoogleTest finds this by argument-dependent lookup and prints a case in words instead of raw
// bytes.
void PrintTo(const FixedCase& c, std::ostream* out) {
    *out << c.frames << " frames of " << c.frameSeconds << " s at scale " << c.timeScale;
}

class FixedStepTest : public FrameTest, public ::testing::WithParamInterface<FixedCase> {};

TEST_P(FixedStepTest, FixedStepsFollowScaledTime) {
    const FixedCase c = GetParam();
    GameObject::Create("A").AddComponent<core_test::Recorder>();
    Time::setTimeScale(c.timeScale);
    Journal().clear();
    Step(c.frames, c.frameSeconds);
    const auto fixed = std::count(Journal().begin(), Journal().end(), "r.FixedUpdate");
    EXPECT_EQ(fixed, c.expectedFixedSteps);
}

// 50 steps in one second means 0.02 s a step. Ten frames of 0.02 s at scale 2 make 0.4 s, hence 20
// steps. The single frame of 1 s would ask for 50 and gets the cap.
INSTANTIATE_TEST_SUITE_P(
    Cases, FixedStepTest,
    ::testing::Values(FixedCase{1.0f / 60.0f, 1.0f, 60, 50},  // 1 s of frames
                      FixedCase{0.02f, 2.0f, 10, 20},         // double speed
                      FixedCase{0.02f, 0.0f, 10, 0},          // paused
                      FixedCase{1.0f, 1.0f, 1, engine::Time::kMaxFixedStepsPerFrame}));  // capped

TEST_F(FrameTest, TimeCountsScaledUnscaledAndFrames) {
    // At half speed, ten frames of 0.1 s are 1 s unscaled but 0.5 s scaled, and one frame's scaled
    // delta is 0.05 s.
    Time::setTimeScale(0.5f);
    Step(10, 0.1f);
    EXPECT_EQ(Time::frameCount(), 10);
    EXPECT_NEAR(Time::time(), 0.5f, 1e-5f);
    EXPECT_NEAR(Time::unscaledTime(), 1.0f, 1e-5f);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 1.0, 1e-6);
    EXPECT_NEAR(Time::deltaTime(), 0.05f, 1e-6f);
    EXPECT_NEAR(Time::unscaledDeltaTime(), 0.1f, 1e-6f);
}

// Counts its resumes through a pointer, so the caller's counter must outlive the task.
engine::Task Forever(int* resumes) {
    for (;;) {
        co_await engine::NextFrame{};
        ++*resumes;
    }
}

TEST_F(FrameTest, DeactivationAndDestructionStopTheOwnersTasks) {
    GameObject& a = GameObject::Create("A");
    GameObject& b = GameObject::Create("B");
    auto& ra = a.AddComponent<core_test::Recorder>();
    auto& rb = b.AddComponent<core_test::Recorder>();
    int resumesA = 0;
    int resumesB = 0;
    const engine::TaskHandle ha = ra.StartTask(Forever(&resumesA));
    const engine::TaskHandle hb = rb.StartTask(Forever(&resumesB));
    Step(2);
    EXPECT_EQ(resumesA, 2);
    // Deactivation stops A's task before the next frame, so its count stays at 2. Destroy is
    // deferred, so B's task resumes once more: 2 + 1 = 3.
    a.SetActive(false);
    engine::Object::Destroy(&b);
    Step(3);
    EXPECT_EQ(resumesA, 2);
    EXPECT_EQ(resumesB, 3);  // destroyed at the end of the first of these frames
    EXPECT_FALSE(world().tasks().IsRunning(ha));
    EXPECT_FALSE(world().tasks().IsRunning(hb));
    // A task cannot start on an inactive object.
    EXPECT_FALSE(ra.StartTask(Forever(&resumesA)));
    EXPECT_EQ(CountLog(engine::LogLevel::Error, "inactive"), 1);
}

}  // namespace
