/*
 * Checks when clip events fire and which components receive them. Each test builds a model from
 * the same controller JSON, steps the world by frames and reads the calls its EventProbe recorded.
 * Hooks set in onEvent let a receiver change the state, throw or note the order of updates from
 * inside an event.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/AnimTest.h"
#include "engine/tween/Tween.h"

namespace anim_test {
namespace {

using engine::Animator;

// "Loop" comes first and plays without a Play call. Its events are listed out of time order, so a
// test that expects them in order does not owe that to the JSON.
constexpr std::string_view kEvents = R"({
  "parameters": [ { "name": "Multiplier", "type": "float", "default": 1 } ],
  "layers": [ { "states": [
    { "name": "Loop", "length": 1, "loop": true, "speedParameter": "Multiplier",
      "events": [
        { "function": "Number", "time": 1, "int": 7 },
        { "function": "Hit", "time": 0 },
        { "function": "Text", "normalizedTime": 0.25, "string": "quarter" } ] },
    { "name": "Once", "length": 1,
      "events": [ { "function": "Amount", "time": 0.5, "float": 2.5 },
                  { "function": "Hit", "time": 1 },
                  { "function": "Nobody", "time": 0.75 } ] } ] } ]
})";

using AnimationEventTest = AnimTest;

// The product of frames and frameSeconds is 2.5 s in each case, so the same counts must come out.
struct PaceCase {
    std::string name;
    int frames;
    float frameSeconds;
};

TEST_F(AnimationEventTest, EventsFireOncePerPassOfALoopingClipWhateverTheFrameRate) {
    const std::vector<PaceCase> cases = {
        {"60 frames a second", 150, 1.0f / 60.0f},
        {"a quarter second a frame", 10, 0.25f},
        {"one long frame", 1, 2.5f},
    };
    for (const PaceCase& c : cases) {
        SCOPED_TRACE(c.name);
        Animator& animator = Make(kEvents);
        Step(c.frames, c.frameSeconds);
        // 2.5 s: passes start at 0, 1 and 2; the clip end is reached at 1 and 2.
        EXPECT_EQ(probe->Count("Hit"), 3);
        // Due at 0.25, 1.25 and 2.25 s, all within the 2.5 s.
        EXPECT_EQ(probe->Count("Text:quarter"), 3);
        EXPECT_EQ(probe->Count("Number:7"), 2);
        // Removes this model before the next case makes its own. The probe pointer belongs to the
        // old model until Make replaces it.
        engine::Object::Destroy(&animator.gameObject());
        Step(1);
    }
}

TEST_F(AnimationEventTest, AClipThatDoesNotLoopRaisesItsEventsOnceWithTheirArguments) {
    Animator& animator = Make(kEvents);
    animator.Play("Once");
    Step(180);
    // The full list is compared: "Hit" of "Loop" at time 0 must be absent, because Play came
    // before the first step.
    const std::vector<std::string> expected = {"Amount:" + std::to_string(2.5f), "Hit"};
    EXPECT_EQ(probe->calls, expected);
    // Nobody receives "Nobody": reported once, not at every pass.
    animator.Play("Once");
    Step(60);
    EXPECT_EQ(CountLog(engine::LogLevel::Warning, "'Nobody'"), 1);
}

TEST_F(AnimationEventTest, TheSpeedParameterScalesWhenEventsFire) {
    Animator& animator = Make(kEvents);
    animator.SetFloat("Multiplier", 2.0f);
    // "Text" sits at 0.25 s of the clip: 0.125 s at double speed.
    Step(7);
    // Seven frames at double speed reach about 0.233 s of the clip, the eighth about 0.267 s.
    EXPECT_EQ(probe->Count("Text:quarter"), 0);
    Step(1);
    EXPECT_EQ(probe->Count("Text:quarter"), 1);
}

TEST_F(AnimationEventTest, EachComponentGetsTheMostDerivedReceiver) {
    Animator& animator = Make(kEvents);
    LoudProbe& loud = animator.gameObject().AddComponent<LoudProbe>();
    Step(1);
    // One frame reaches only the event at time 0. Each component records it once, in its own form.
    EXPECT_EQ(probe->calls, std::vector<std::string>{"Hit"});
    EXPECT_EQ(loud.calls, std::vector<std::string>{"LoudHit"});
}

TEST_F(AnimationEventTest, AReceiverThatMovesTheStateEndsTheOldStatesEvents) {
    Animator& animator = Make(kEvents);
    probe->onEvent = [&animator, this] {
        // The call is already recorded when onEvent runs, so back() is the event being raised.
        if (probe->calls.back() == "Text:quarter") animator.Play("Once");
    };
    Step(1, 2.5f);
    // The single 2.5 s step still had "Number" and later passes of "Loop" to raise; the change of
    // state drops them.
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"Hit", "Text:quarter"}));
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo().IsName("Once"));
    // The rest of the step is not spent on "Once" either, or its own events would be in the list.
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo().normalizedTime, 0.0f);
}

TEST_F(AnimationEventTest, AThrowingReceiverIsLoggedAndTheOthersStillReceive) {
    Animator& animator = Make(kEvents);
    probe->onEvent = [] { throw std::runtime_error("relay failed"); };
    // This probe has no onEvent hook, so it records the event without throwing.
    EventProbe& second = animator.gameObject().AddComponent<EventProbe>();
    Step(1);
    EXPECT_EQ(second.Count("Hit"), 1);
    EXPECT_EQ(CountLog(engine::LogLevel::Exception, "relay failed"), 1);
}

TEST_F(AnimationEventTest, AnInactiveAnimatorRaisesNothing) {
    Animator& animator = Make(kEvents);
    animator.SetEnabled(false);
    Step(120);
    EXPECT_TRUE(probe->calls.empty());
    // The object goes inactive before the animator is enabled again, so at no point are both on.
    animator.gameObject().SetActive(false);
    animator.SetEnabled(true);
    Step(120);
    EXPECT_TRUE(probe->calls.empty());
}

TEST_F(AnimationEventTest, AnimatorsAdvanceBeforeTweensInAFrame) {
    std::vector<std::string> order;
    float value = 0.0f;
    // The tween exists first, yet the animator's event comes first.
    engine::Tween::To(
        nullptr, [&value] { return value; }, [&value](const float& v) { value = v; }, 1.0f, 1.0f)
        .OnUpdate([&order] { order.push_back("tween"); });
    Make(kEvents);
    probe->onEvent = [&order] { order.push_back("event"); };
    Step(1);
    // The first frame raises just "Hit", hence a single "event" entry.
    EXPECT_EQ(order, (std::vector<std::string>{"event", "tween"}));
}

}  // namespace
}  // namespace anim_test
