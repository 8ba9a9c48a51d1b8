/*
 * Checks how a Sequence lays tweens, intervals and callbacks on one timeline and plays it as a
 * unit through loops, delays, pauses and kills. Most tests build a sequence, step the fixture's
 * frames, 60 to the second, and compare plain floats or a transform with values worked out from
 * the timeline. A sequence has to be built before its first step, since it takes no more tweens
 * once it has started. From then on its nested tweens are driven by it and not by their own
 * handles.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Sequence.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class SequenceTest : public testing_support::EngineTest {
protected:
    // The tween keeps a reference to the float, so the float has to outlive it. The linear ease
    // makes the value equal to the share of the duration that has passed, which keeps the expected
    // numbers simple.
    static Tween Value(float& value, float to, float duration) {
        return Tween::To(
                   nullptr, [&value] { return value; }, [&value](const float& v) { value = v; }, to,
                   duration)
            .SetEase(Ease::Linear);
    }
};

TEST_F(SequenceTest, AppendJoinInsertIntervalsAndCallbacksFollowTheTimeline) {
    float a = 0.0f, b = 0.0f, c = 0.0f, d = 0.0f;
    int aDone = 0, atEnd = 0, inMiddle = 0, completions = 0;
    Sequence s = Sequence::Create();
    // Join starts together with the tween appended before it, while the next Append goes to the
    // end of the whole timeline. The interval therefore begins at 1, where a ends, and not at 0.5,
    // where the joined b does.
    s.Append(Value(a, 1.0f, 1.0f).OnComplete([&aDone] { ++aDone; }))  // 0 .. 1
        .Join(Value(b, 1.0f, 0.5f))                                   // 0 .. 0.5
        .AppendInterval(0.5f)                                         // 1 .. 1.5
        .Append(Value(c, 1.0f, 1.0f))                                 // 1.5 .. 2.5
        .Insert(0.25f, Value(d, 1.0f, 0.5f))                          // 0.25 .. 0.75
        .AppendCallback([&atEnd] { ++atEnd; })                        // 2.5
        .InsertCallback(1.25f, [&inMiddle] { ++inMiddle; })
        .OnComplete([&completions] { ++completions; });
    // Appended parts add up to 1 + 0.5 + 1; the joined and inserted ones lie inside that span and
    // do not lengthen it.
    EXPECT_FLOAT_EQ(s.Duration(), 2.5f);

    struct Sample {
        // Frames since the previous sample, not since the start: 30 + 45 + 45 + 30 = 150 frames,
        // or 2.5 s.
        int frames;
        float a, b, c, d;
        int aDone, inMiddle, atEnd, completions;
    };
    // At 0.5 s d is halfway, (0.5 - 0.25) / 0.5, and at 2 s so is c, (2 - 1.5) / 1. The middle
    // callback has to run in the very frame that reaches 1.25 s.
    const std::vector<Sample> samples = {
        {30, 0.5f, 1.0f, 0.0f, 0.5f, 0, 0, 0, 0},  // 0.5 s
        {45, 1.0f, 1.0f, 0.0f, 1.0f, 1, 1, 0, 0},  // 1.25 s
        {45, 1.0f, 1.0f, 0.5f, 1.0f, 1, 1, 0, 0},  // 2 s
        {30, 1.0f, 1.0f, 1.0f, 1.0f, 1, 1, 1, 1},  // 2.5 s
    };
    for (const Sample& sample : samples) {
        Step(sample.frames);
        SCOPED_TRACE(Time::frameCount());
        EXPECT_NEAR(a, sample.a, 1e-4f);
        EXPECT_NEAR(b, sample.b, 1e-4f);
        EXPECT_NEAR(c, sample.c, 1e-4f);
        EXPECT_NEAR(d, sample.d, 1e-4f);
        EXPECT_EQ(aDone, sample.aDone);
        EXPECT_EQ(inMiddle, sample.inMiddle);
        EXPECT_EQ(atEnd, sample.atEnd);
        EXPECT_EQ(completions, sample.completions);
    }
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, NestedTweensStartFromWhereTheyAreReachedAndRewindOnARestart) {
    Transform& arrow = GameObject::Create("Arrow").transform();
    Sequence s = Sequence::Create();
    s.Append(Tween::ScaleY(arrow, 1.5f, 0.2f).SetEase(Ease::Linear))
        .Append(Tween::ScaleY(arrow, 1.1f, 0.2f).SetEase(Ease::Linear))
        .SetLoops(2);
    Step(18);  // 0.3 s: halfway from 1.5 down to 1.1
    // The second tween took its start value when it was reached: from 1.5 it has covered half the
    // way to 1.1, which is 1.3. Had it read the scale while being built, it would have started
    // from 1.
    EXPECT_NEAR(arrow.localScale().y, 1.3f, 1e-4f);
    Step(12);  // 0.5 s: 0.1 s into the second loop, which starts again from 1
    // One loop lasts 0.4 s. With the scale rewound to 1, half of the first tween gives 1 + 0.5 / 2
    // = 1.25.
    EXPECT_NEAR(arrow.localScale().y, 1.25f, 1e-4f);
    Step(18);
    // 48 frames are 0.8 s, the end of the second and last loop.
    EXPECT_FLOAT_EQ(arrow.localScale().y, 1.1f);
    EXPECT_FALSE(s.IsActive());
}

struct SequenceLoopCase {
    std::string name;
    int loops;
    LoopType type;
    // A yoyo's even loops run backwards and skip the callback, so two loops call it once and three
    // loops twice.
    int callbacks;
    float end;
};

TEST_F(SequenceTest, LoopsReplayTheTimelineAndCallbacksRunForwardsOnly) {
    const std::vector<SequenceLoopCase> cases = {
        {"restart three times", 3, LoopType::Restart, 3, 1.0f},
        {"yoyo twice", 2, LoopType::Yoyo, 1, 0.0f},
        {"yoyo three times", 3, LoopType::Yoyo, 2, 1.0f},
    };
    for (const SequenceLoopCase& c : cases) {
        SCOPED_TRACE(c.name);
        float value = 0.0f;
        int callbacks = 0;
        int completions = 0;
        // The returned handle is a temporary and is dropped at once; the sequence plays on without
        // one.
        Sequence::Create()
            .Append(Value(value, 1.0f, 0.5f))
            .AppendCallback([&callbacks] { ++callbacks; })
            .SetLoops(c.loops, c.type)
            .OnComplete([&completions] { ++completions; });
        Step(45);  // halfway through the second loop
        // Half is the right value in either direction, so one number serves both restart and yoyo.
        EXPECT_NEAR(value, 0.5f, 1e-4f);
        // A loop takes 30 frames, so this plays whatever is left: 15 frames for two loops, 45 for
        // three.
        Step(30 * c.loops - 45);
        EXPECT_EQ(value, c.end);
        EXPECT_EQ(callbacks, c.callbacks);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(SequenceTest, AnEndlessSequenceWaitsOutItsStartDelayOnce) {
    Transform& bubble = GameObject::Create("Bubble").transform();
    Sequence s = Sequence::Create();
    // One loop is 0.2 s for the first beat, up and down, then 0.1 s delay and 0.2 s for the
    // second. The nested delay is part of the timeline and recurs in each loop, unlike the
    // sequence's own delay.
    s.Append(Tween::Scale(bubble, 1.15f, 0.1f).SetLoops(2, LoopType::Yoyo).SetEase(Ease::Linear))
        .Append(Tween::Scale(bubble, 1.15f, 0.1f)
                    .SetLoops(2, LoopType::Yoyo)
                    .SetDelay(0.1f)
                    .SetEase(Ease::Linear))
        .SetLoops(-1)
        .SetDelay(2.5f);
    StepSeconds(2.45f);
    EXPECT_EQ(bubble.localScale(), Vector3::one);
    // 2.5 s + three loops of 0.5 s + 0.05 s: halfway up the first beat.
    StepSeconds(1.6f);
    // Half of the way from 1 to 1.15.
    EXPECT_NEAR(bubble.localScale().x, 1.075f, 1e-3f);
    EXPECT_TRUE(s.IsPlaying());
}

TEST_F(SequenceTest, BuildingRules) {
    float a = 0.0f, b = 0.0f, c = 0.0f;
    Sequence s = Sequence::Create();
    const Tween nested = Value(a, 1.0f, 1.0f);
    s.Append(nested);
    // A nested tween belongs to its sequence; its own handle is inert.
    EXPECT_FALSE(nested.IsActive());
    // Appending a sequence to itself is refused with an error and leaves its timeline as it was.
    s.Append(s);
    EXPECT_EQ(CountLog(LogLevel::Error, "itself"), 1);

    const Tween playing = Value(b, 1.0f, 1.0f);
    // One frame starts both the sequence and the free tween, which sets up the two refusals below.
    Step(1);
    Sequence::Create().Append(playing);
    EXPECT_EQ(CountLog(LogLevel::Error, "already playing"), 1);
    const Tween late = Value(c, 1.0f, 1.0f);
    s.Append(late);
    EXPECT_EQ(CountLog(LogLevel::Error, "once it has started"), 1);
    // Refused tweens play on their own.
    EXPECT_TRUE(playing.IsActive());
    EXPECT_TRUE(late.IsActive());
    // Still the length of the one accepted tween.
    EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
    Step(60);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(c, 1.0f);
}

TEST_F(SequenceTest, KillStopsOrCompletesTheWholeTimeline) {
    for (const bool complete : {false, true}) {
        SCOPED_TRACE(complete);
        float a = 0.0f, b = 0.0f;
        int callbacks = 0;
        int completions = 0;
        Sequence s = Sequence::Create();
        s.Append(Value(a, 1.0f, 0.5f))
            .AppendCallback([&callbacks] { ++callbacks; })
            .Append(Value(b, 1.0f, 0.5f))
            .OnComplete([&completions] { ++completions; });
        // 0.25 s, the middle of the first tween; the callback and the second tween have not been
        // reached.
        Step(15);
        // Completing plays the rest of the timeline out at once, so the callback runs and b
        // reaches its end although it had not started. A plain kill leaves everything where it
        // stands.
        s.Kill(complete);
        EXPECT_NEAR(a, complete ? 1.0f : 0.5f, 1e-4f);
        EXPECT_EQ(b, complete ? 1.0f : 0.0f);
        EXPECT_EQ(callbacks, complete ? 1 : 0);
        EXPECT_EQ(completions, complete ? 1 : 0);
        EXPECT_FALSE(s.IsActive());
        // Longer than the 0.75 s that were left, so a sequence that was still running would show
        // in b.
        Step(60);
        EXPECT_EQ(b, complete ? 1.0f : 0.0f);
    }
}

TEST_F(SequenceTest, DestroyedTargetsEndTheirPartOrTheWholeSequenceSilently) {
    GameObject& copy = GameObject::Create("Copy");
    float value = 0.0f;
    int completions = 0;
    Sequence::Create()
        .Append(Tween::Move(copy.transform(), {1, 0, 0}, 0.5f))
        .Join(Value(value, 1.0f, 1.0f))
        .OnComplete([&completions] { ++completions; });
    GameObject& owner = GameObject::Create("Owner");
    int ownerCalls = 0;
    // SetTarget ties the whole sequence to the owner, while the first sequence only has a part
    // whose target goes away. Both callbacks here share one counter, so 0 shows that neither ran.
    const Sequence owned = Sequence::Create()
                               .Append(Tween::Scale(owner.transform(), 2.0f, 1.0f))
                               .AppendCallback([&ownerCalls] { ++ownerCalls; })
                               .SetTarget(&owner)
                               .OnComplete([&ownerCalls] { ++ownerCalls; });
    Step(10);
    Object::Destroy(&copy);
    Object::Destroy(&owner);
    Step(60);
    // The other part of the first sequence plays on.
    EXPECT_EQ(value, 1.0f);
    // Losing one part does not keep the sequence from completing, once, when the rest is done.
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(owned.IsActive());
    EXPECT_EQ(ownerCalls, 0);
    EXPECT_EQ(CountLog(LogLevel::Exception), 0);
}

TEST_F(SequenceTest, APausedSequenceHoldsAndPlayResumes) {
    Transform& arrow = GameObject::Create("Arrow").transform();
    const Sequence s = Sequence::Create()
                           .Append(Tween::ScaleX(arrow, 1.5f, 0.5f).SetEase(Ease::Linear))
                           .Append(Tween::ScaleX(arrow, 1.0f, 0.5f).SetEase(Ease::Linear))
                           .SetLoops(-1);
    Step(15);
    s.Pause();
    Step(30);
    // 15 frames took the scale halfway from 1 to 1.5; the 30 paused frames added nothing.
    EXPECT_NEAR(arrow.localScale().x, 1.25f, 1e-4f);
    EXPECT_FALSE(s.IsPlaying());
    s.Play();
    Step(15);
    // 30 played frames in all, the exact end of the first tween.
    EXPECT_NEAR(arrow.localScale().x, 1.5f, 1e-4f);
}

}  // namespace
}  // namespace engine
