// A unit's shooting loop as its controller plays it: a looping clip gated by a bool, sped up by a
// float parameter, raising a firing event inside the clip and an end event at its end, with a
// locomotion layer beside it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/AnimTest.h"
#include "engine/core/Time.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/Waits.h"

namespace anim_test {
namespace {

using engine::Animator;

// "Hit" stands for the firing event (at 0.35 of the 0.6 s clip), "Text:over" for the clip end.
constexpr std::string_view kUnit = R"({
  "parameters": [
    { "name": "Shoot", "type": "bool" },
    { "name": "Die", "type": "bool" },
    { "name": "Multiplier", "type": "float", "default": 1 },
    { "name": "Attack", "type": "trigger" }
  ],
  "layers": [
    { "name": "Base Layer", "states": [
        { "name": "Move", "length": 1, "loop": true },
        { "name": "Die", "length": 1 } ],
      "anyStateTransitions": [
        { "to": "Die", "conditions": [ { "parameter": "Die", "equals": true } ] } ] },
    { "name": "Attack", "defaultState": "Ready", "states": [
        { "name": "Ready", "length": 1, "loop": true,
          "transitions": [
            { "to": "Firing", "conditions": [ { "parameter": "Shoot", "equals": true } ] },
            { "to": "Swing", "conditions": [ { "parameter": "Attack" } ] } ] },
        { "name": "Firing", "clip": "Shoot", "length": 0.6, "loop": true,
          "speedParameter": "Multiplier",
          "events": [ { "function": "Hit", "normalizedTime": 0.35 },
                      { "function": "Text", "normalizedTime": 1, "string": "over" } ],
          "transitions": [
            { "to": "Ready", "conditions": [ { "parameter": "Shoot", "equals": false } ] } ] },
        { "name": "Swing", "length": 0.5, "events": [ { "function": "Number", "time": 0.1 } ],
          "transitions": [ { "to": "Ready", "exitTime": 1 } ] } ] }
  ]
})";

constexpr float kLength = 0.6f;
constexpr float kFiring = 0.35f * kLength;

bool Firing(const Animator& animator) {
    return animator.GetCurrentAnimatorStateInfo(1).IsName("Firing");
}

class ShootLoopTest : public AnimTest {
protected:
    // The unit's animator with "Shoot" on, and each event noted with the frame it came in.
    Animator& MakeShooting(float multiplier) {
        Animator& animator = Make(kUnit);
        animator.SetFloat("Multiplier", multiplier);
        animator.SetBool("Shoot", true);
        probe->onEvent = [this] { frames.emplace_back(probe->calls.back(), frame); };
        return animator;
    }

    void Run(int count, float frameSeconds = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i) {
            ++frame;
            Step(1, frameSeconds);
        }
    }

    int frame = 0;
    std::vector<std::pair<std::string, int>> frames;
};

struct PaceCase {
    std::string name;
    float multiplier;
    float frameSeconds;
};

TEST_F(ShootLoopTest, EventsComeOncePerLoopAtTheirTimesOverTheSpeedParameter) {
    const std::vector<PaceCase> cases = {
        {"normal speed", 1.0f, 0.017f},
        {"sped up to fit a short period", 1.6f, 0.017f},
        {"slowed down", 0.5f, 0.031f},
        {"frames longer than a loop", 2.5f, 0.3f},
    };
    constexpr float kSeconds = 3.0f;
    for (const PaceCase& c : cases) {
        SCOPED_TRACE(c.name);
        frame = 0;
        frames.clear();
        Animator& animator = MakeShooting(c.multiplier);
        const int count = static_cast<int>(kSeconds / c.frameSeconds);
        Run(count, c.frameSeconds);
        // Each event belongs to the frame whose time span holds its authored time over the
        // multiplier, in authored order within a frame.
        std::vector<std::pair<double, std::string>> due;
        const double period = kLength / c.multiplier;
        for (int loop = 0; loop * period < count * c.frameSeconds; ++loop) {
            due.emplace_back((kFiring / c.multiplier) + loop * period, "Hit");
            due.emplace_back((loop + 1) * period, "Text:over");
        }
        std::vector<std::pair<std::string, int>> expected;
        for (const auto& [at, call] : due) {
            const int in = static_cast<int>(std::ceil(at / c.frameSeconds));
            if (in <= count) expected.emplace_back(call, in);
        }
        EXPECT_EQ(frames, expected);
        engine::Object::Destroy(&animator.gameObject());
        Step(1);
    }
}

TEST_F(ShootLoopTest, TurningTheBoolOffStopsTheClipAtOnceAndOnRestartsItFromTheStart) {
    Animator& animator = MakeShooting(1.0f);
    Run(20);  // 0.33 s: fired once, half-way to the clip end
    ASSERT_EQ(probe->calls, std::vector<std::string>{"Hit"});
    animator.SetBool("Shoot", false);
    Run(1);
    EXPECT_FALSE(Firing(animator)) << "left in the frame the bool went off";
    Run(60);
    EXPECT_EQ(probe->calls, std::vector<std::string>{"Hit"}) << "a stopped clip raises nothing";

    animator.SetBool("Shoot", true);
    Run(12);  // 0.2 s, just short of the firing moment of a clip started afresh
    ASSERT_TRUE(Firing(animator));
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(1).normalizedTime, 0.2f / kLength, 1e-4f);
    EXPECT_EQ(probe->Count("Hit"), 1);
    Run(1);
    EXPECT_EQ(probe->Count("Hit"), 2);
}

TEST_F(ShootLoopTest, ABoolAReceiverTurnsOffLeavesTheStateAtThatEvent) {
    // As a rest between shots does: the clip end switches "Shoot" off.
    Animator& animator = MakeShooting(1.0f);
    probe->onEvent = [this, &animator] {
        if (probe->calls.back() == "Text:over") animator.SetBool("Shoot", false);
    };
    Run(1, 1.0f);
    // Without the stop, the rest of the second would have fired again at 0.81 s.
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"Hit", "Text:over"}));
    EXPECT_FALSE(Firing(animator));
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(1).normalizedTime, 1.0f - kLength, 1e-4f);
}

TEST_F(ShootLoopTest, ClearingEveryBoolThroughTheParameterListStopsShootingAndKeepsTheRest) {
    Animator& animator = MakeShooting(2.0f);
    Run(10);
    ASSERT_TRUE(Firing(animator));
    for (const engine::AnimatorControllerParameter& p : animator.parameters()) {
        if (p.type == engine::AnimatorControllerParameterType::Bool)
            animator.SetBool(p.name, false);
    }
    Run(1);
    EXPECT_FALSE(Firing(animator));
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Move"));
    EXPECT_EQ(animator.GetFloat("Multiplier"), 2.0f);
}

TEST_F(ShootLoopTest, TheClipListNamesTheShootingClipWithItsLength) {
    const Animator& animator = Make(kUnit);
    const auto& clips = animator.runtimeAnimatorController()->animationClips();
    const engine::AnimationClip* shoot = nullptr;
    for (const engine::AnimationClip& clip : clips) {
        if (clip.name == "Shoot") shoot = &clip;
    }
    ASSERT_NE(shoot, nullptr) << "listed by its clip's name, not its state's";
    EXPECT_FLOAT_EQ(shoot->length, kLength);
    EXPECT_TRUE(shoot->loop);
}

TEST_F(ShootLoopTest, ATriggerPlaysItsStateOnceAndIsUsedUp) {
    Animator& animator = Make(kUnit);
    animator.SetTrigger("Attack");
    Run(60);
    EXPECT_EQ(probe->Count("Number:0"), 1);
    EXPECT_FALSE(animator.GetBool("Attack"));
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(1).IsName("Ready"));
}

engine::Task StartShootingNextFrame(Animator* animator, std::vector<std::string>* order) {
    co_await engine::NextFrame{};
    order->push_back("task");
    animator->SetBool("Shoot", true);
}

TEST_F(ShootLoopTest, EventsOfAStateATaskStartedComeInTheSameFrameAfterTheTasks) {
    Animator& animator = Make(kUnit);
    std::vector<std::string> order;
    probe->onEvent = [&order] { order.push_back("event"); };
    // The firing moment is reached within the frame of the task's resumption.
    animator.SetFloat("Multiplier", kFiring * 90.0f);
    probe->StartTask(StartShootingNextFrame(&animator, &order));
    Step(1);
    EXPECT_EQ(order, (std::vector<std::string>{"task", "event"}));
}

}  // namespace
}  // namespace anim_test
