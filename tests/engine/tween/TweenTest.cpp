/*
 * Checks single tweens: what they write each frame, when their callbacks run, and how handles
 * behave once a tween is over. Tests create tweens, step the fixture's frames, 60 to the second,
 * and compare values with the elapsed share of the duration. A Tween is only a handle: dropping it
 * leaves the tween playing, and using it after the end has no effect. The later tests change the
 * set of tweens from within callbacks, destroy targets and throw, since the stepping code has to
 * survive all of that.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class TweenTest : public testing_support::EngineTest {
protected:
    // A linear tween of `value` from where it is to `to`.
    static Tween Value(float& value, float to, float duration) {
        // The null target ties the tween to no object. It reads and writes the float by reference,
        // so the float has to outlive it.
        return Tween::To(
                   nullptr, [&value] { return value; }, [&value](const float& v) { value = v; }, to,
                   duration)
            .SetEase(Ease::Linear);
    }
};

// Compares each component on its own, so a failure names the axis that is off.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

struct TransformCase {
    std::string name;
    std::function<Tween(Transform&)> make;
    std::function<Vector3(const Transform&)> read;
    // Expected value after half the duration, given a start position of {1, 2, 3}, scale 1 and no
    // rotation.
    Vector3 half;
    Vector3 end;
};

TEST_F(TweenTest, TransformTweensMoveTheirPropertyOverTheDuration) {
    const auto position = [](const Transform& t) { return t.position(); };
    const auto scale = [](const Transform& t) { return t.localScale(); };
    // The middle values are the mean of start and end: move goes from {1, 2, 3} to {3, 2, -1} by
    // way of {2, 2, 1}. Single-axis tweens must leave the other components at their start values.
    const std::vector<TransformCase> cases = {
        {"move",
         [](Transform& t) {
             return Tween::Move(t, {3, 2, -1}, 1.0f);
         },
         position,
         {2, 2, 1},
         {3, 2, -1}},
        {"move y keeps x and z",
         [](Transform& t) { return Tween::MoveY(t, 4, 1.0f); },
         position,
         {1, 3, 3},
         {1, 4, 3}},
        {"local move x",
         [](Transform& t) { return Tween::LocalMoveX(t, -1, 1.0f); },
         position,
         {0, 2, 3},
         {-1, 2, 3}},
        {"uniform scale",
         [](Transform& t) { return Tween::Scale(t, 2.0f, 1.0f); },
         scale,
         {1.5f, 1.5f, 1.5f},
         {2, 2, 2}},
        {"scale y",
         [](Transform& t) { return Tween::ScaleY(t, 3, 1.0f); },
         scale,
         {1, 2, 1},
         {1, 3, 1}},
        {"rotate",
         [](Transform& t) {
             return Tween::Rotate(t, {0, 90, 0}, 1.0f);
         },
         [](const Transform& t) { return t.eulerAngles(); },
         {0, 45, 0},
         {0, 90, 0}},
    };
    for (const TransformCase& c : cases) {
        SCOPED_TRACE(c.name);
        Transform& t = GameObject::Create(c.name).transform();
        t.SetPosition({1, 2, 3});
        // The linear ease replaces the default, with which the half value would not be the
        // midpoint.
        const Tween tween = c.make(t).SetEase(Ease::Linear);
        Step(30);
        ExpectNear(c.read(t), c.half);
        Step(30);
        ExpectNear(c.read(t), c.end);
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST_F(TweenTest, CompletesOnceWhenItsDurationIsOverWithTheDefaultEase) {
    float value = 0.0f;
    int updates = 0;
    int completions = 0;
    const Tween tween = Tween::To(
                            nullptr, [&value] { return value; },
                            [&value](const float& v) { value = v; }, 1.0f, 1.0f)
                            .OnUpdate([&updates] { ++updates; })
                            .OnComplete([&completions] { ++completions; });
    Step(30);
    // OutQuad by default.
    EXPECT_NEAR(value, 0.75f, 1e-4f);
    // 59 of 60 frames: one frame short of the end, the tween must still be playing.
    Step(29);
    EXPECT_TRUE(tween.IsPlaying());
    EXPECT_EQ(completions, 0);
    Step(1);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(completions, 1);
    // One update for each frame, the completing one included.
    EXPECT_EQ(updates, 60);
    EXPECT_FALSE(tween.IsActive());
    Step(10);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(updates, 60);
}

TEST_F(TweenTest, ADelayedTweenReadsItsStartValueWhenTheDelayIsOver) {
    Transform& t = GameObject::Create().transform();
    Tween::MoveX(t, 10.0f, 1.0f).SetDelay(0.5f).SetEase(Ease::Linear);
    Step(15);
    // During the delay the tween writes nothing, so the position set by hand below is kept.
    EXPECT_EQ(t.position().x, 0.0f);
    t.SetPosition({4, 0, 0});
    Step(15);
    // 30 frames end the delay. The tween now starts from 4, not from the 0 it would have found at
    // its creation.
    EXPECT_NEAR(t.position().x, 4.0f, 1e-4f);
    Step(30);
    // Halfway from 4 to 10.
    EXPECT_NEAR(t.position().x, 7.0f, 1e-3f);
    Step(30);
    EXPECT_EQ(t.position().x, 10.0f);
}

TEST_F(TweenTest, ARelativeTweenAddsItsEndValueToTheStart) {
    Transform& t = GameObject::Create().transform();
    t.SetLocalPosition({5, 10, 0});
    Tween::LocalMoveY(t, 150.0f, 0.8f).SetRelative();
    // 48 frames are the full 0.8 s. The end value counts from the start, 10 + 150 = 160, and x
    // keeps its 5.
    Step(48);
    ExpectNear(t.localPosition(), {5, 160, 0});
}

struct LoopCase {
    std::string name;
    int loops;
    LoopType type;
    // Value after 1.2 loops: a restart is 0.2 into its second loop, while a yoyo has come back
    // from 1 to 0.8.
    float afterOneAndAFifth;
    float end;
};

TEST_F(TweenTest, LoopsRestartOrTurnBack) {
    const std::vector<LoopCase> cases = {
        {"restart twice", 2, LoopType::Restart, 0.2f, 1.0f},
        {"yoyo twice ends at the start", 2, LoopType::Yoyo, 0.8f, 0.0f},
        {"yoyo three times ends at the end", 3, LoopType::Yoyo, 0.8f, 1.0f},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(c.name);
        float value = 0.0f;
        int completions = 0;
        const Tween tween =
            Value(value, 1.0f, 0.5f).SetLoops(c.loops, c.type).OnComplete([&completions] {
                ++completions;
            });
        // The plain duration covers all loops; passing false gives that of a single one.
        EXPECT_FLOAT_EQ(tween.Duration(), 0.5f * static_cast<float>(c.loops));
        EXPECT_FLOAT_EQ(tween.Duration(false), 0.5f);
        // 36 frames at 30 to a loop make the 1.2 loops.
        Step(36);
        EXPECT_NEAR(value, c.afterOneAndAFifth, 1e-4f);
        // Stops one frame short of the end: for two loops, 60 - 36 - 1 = 23 frames.
        Step(30 * c.loops - 36 - 1);
        EXPECT_EQ(completions, 0);
        Step(1);
        EXPECT_EQ(value, c.end);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(TweenTest, EndlessLoopsNeverCompleteAndCompleteKillsAtTheEndOfTheCurrentLoop) {
    for (const LoopType type : {LoopType::Restart, LoopType::Yoyo}) {
        SCOPED_TRACE(static_cast<int>(type));
        float value = 0.0f;
        int completions = 0;
        const Tween tween = Value(value, 1.0f, 0.5f).SetLoops(-1, type).OnComplete([&completions] {
            ++completions;
        });
        EXPECT_TRUE(std::isinf(tween.Duration()));
        // 3036 frames at 30 to a loop are 101.2 loops, so counting from 0 the tween is in loop
        // 101.
        Step(60 * 50 + 36);
        EXPECT_TRUE(tween.IsPlaying());
        EXPECT_EQ(completions, 0);
        tween.Kill(true);
        // The current loop is an odd one: it ends at the end value, or back at the start for a
        // yoyo, which plays odd loops backwards.
        EXPECT_EQ(value, type == LoopType::Restart ? 1.0f : 0.0f);
        // Completing by hand runs the completion callback even though an endless tween does not
        // get there by itself.
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST_F(TweenTest, KillStopsWhereItIsOrCompletes) {
    for (const bool complete : {false, true}) {
        SCOPED_TRACE(complete);
        float value = 0.0f;
        int updates = 0;
        int completions = 0;
        Tween tween =
            Value(value, 1.0f, 1.0f).OnUpdate([&updates] { ++updates; }).OnComplete([&completions] {
                ++completions;
            });
        Step(30);
        tween.Kill(complete);
        EXPECT_NEAR(value, complete ? 1.0f : 0.5f, 1e-4f);
        EXPECT_EQ(completions, complete ? 1 : 0);
        EXPECT_FALSE(tween.IsActive());
        // The handle is inert from here on.
        const float left = value;
        // Kill, SetDelay, Play and Restart on an ended tween must neither throw nor revive it, and
        // the second completing kill must not run the callback again.
        tween.Kill(true);
        tween.SetDelay(0.0f).Play();
        tween.Restart();
        Step(60);
        EXPECT_EQ(value, left);
        // Also 30 when the kill completes the tween: the jump to the end value does not count as
        // an update.
        EXPECT_EQ(updates, 30);
        EXPECT_EQ(completions, complete ? 1 : 0);
    }
}

TEST_F(TweenTest, KillTargetEndsTheTweensOfThatObjectOnly) {
    Transform& a = GameObject::Create("A").transform();
    Transform& b = GameObject::Create("B").transform();
    float alpha = 1.0f;
    Tween::Move(a, {1, 0, 0}, 1.0f);
    Tween::Scale(a, 2.0f, 1.0f);
    Tween::To(
        &a.gameObject(), [&alpha] { return alpha; }, [&alpha](const float& v) { alpha = v; }, 0.0f,
        1.0f);
    const Tween other = Tween::Move(b, {1, 0, 0}, 1.0f);
    // Targets are matched by the exact object. The move and the scale belong to the transform, the
    // alpha tween to its game object, so each call finds only its own.
    EXPECT_EQ(Tween::KillTarget(&a), 2);
    EXPECT_EQ(Tween::KillTarget(&a.gameObject()), 1);
    Step(60);
    // All three were killed before the first step and without completing, so nothing has moved.
    EXPECT_EQ(a.position(), Vector3::zero);
    EXPECT_EQ(a.localScale(), Vector3::one);
    EXPECT_EQ(alpha, 1.0f);
    EXPECT_EQ(b.position(), Vector3(1, 0, 0));
    EXPECT_FALSE(other.IsActive());
}

TEST_F(TweenTest, ATweenWhoseTargetIsDestroyedEndsSilently) {
    GameObject& moved = GameObject::Create("Moved");
    GameObject& faded = GameObject::Create("Faded");
    int calls = 0;
    float alpha = 1.0f;
    const Tween move = Tween::Move(moved.transform(), {1, 0, 0}, 1.0f)
                           .OnUpdate([&calls] { ++calls; })
                           .OnComplete([&calls] { calls += 100; });
    const Tween fade = Tween::To(
                           &faded,
                           [&alpha, &calls] {
                               ++calls;
                               return alpha;
                           },
                           [&alpha, &calls](const float& v) {
                               ++calls;
                               alpha = v;
                           },
                           0.0f, 1.0f)
                           .OnComplete([&calls] { calls += 100; });
    Step(30);
    Object::Destroy(&moved);
    Object::Destroy(&faded);
    // Destruction happens at the end of the frame, after the tweens moved once more.
    Step(1);
    const int before = calls;
    // Twice as long as what was left, so a surviving tween would have updated and completed by
    // now.
    Step(60);
    EXPECT_EQ(calls, before);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(fade.IsActive());
    EXPECT_EQ(CountLog(LogLevel::Exception), 0);
    EXPECT_EQ(CountLog(LogLevel::Error), 0);
}

TEST_F(TweenTest, AnUnscaledTweenPlaysWhileTheTimeScaleIsZero) {
    Time::setTimeScale(0.0f);
    float scaled = 0.0f;
    float unscaled = 0.0f;
    Value(scaled, 1.0f, 1.0f);
    // SetUpdate(true) makes the tween run on unscaled time.
    Value(unscaled, 1.0f, 1.0f).SetUpdate(true);
    Step(60);
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_EQ(unscaled, 1.0f);
    Time::setTimeScale(2.0f);
    // At scale 2 these 30 frames are one scaled second, the whole duration.
    Step(30);
    EXPECT_EQ(scaled, 1.0f);
}

TEST_F(TweenTest, PausePlayAndRestart) {
    float value = 0.0f;
    const Tween tween = Value(value, 1.0f, 1.0f);
    Step(30);
    tween.Pause();
    Step(30);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FALSE(tween.IsPlaying());
    tween.Play();
    Step(15);
    // 45 frames played; the 30 paused ones do not count.
    EXPECT_NEAR(value, 0.75f, 1e-4f);
    tween.Restart();
    // Restart puts the start value back at once, without waiting for a step.
    EXPECT_EQ(value, 0.0f);
    // The full duration runs again from the restart, so the tween ends with frame 60 and not
    // earlier.
    Step(59);
    EXPECT_TRUE(tween.IsActive());
    Step(1);
    EXPECT_EQ(value, 1.0f);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, CallbacksMayKillAndCreateTweens) {
    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;
    // Declared ahead of the tweens because the callback below reaches them by reference while the
    // step is going on.
    Tween second;
    Tween third;
    int secondCalls = 0;
    Tween first = Value(a, 1.0f, 1.0f);
    first.OnUpdate([&] {
        // Kills itself and a tween later in the list, and starts a new one.
        second.Kill();
        first.Kill();
        third = Value(c, 1.0f, 1.0f);
    });
    second = Value(b, 1.0f, 1.0f).OnUpdate([&secondCalls] { ++secondCalls; });
    Step(1);
    // The update callback runs after the value was written, so the first tween has moved once
    // before it kills itself.
    EXPECT_GT(a, 0.0f);
    // Killed before its turn in the same step, the second tween is neither moved nor updated.
    EXPECT_EQ(b, 0.0f);
    EXPECT_EQ(secondCalls, 0);
    // The tween made during the step first moves in the next frame.
    EXPECT_EQ(c, 0.0f);
    Step(1);
    EXPECT_GT(c, 0.0f);
    EXPECT_FALSE(first.IsActive());
    EXPECT_FALSE(second.IsActive());
}

TEST_F(TweenTest, CompletionCallbacksMayKillTheirTweenOrStartAnotherOnTheSameTarget) {
    Transform& t = GameObject::Create().transform();
    Tween pulse;
    int completions = 0;
    pulse = Tween::Scale(t, 2.0f, 1.0f).OnComplete([&] {
        ++completions;
        // A kill from inside the completion must not complete the tween a second time, which the
        // count of 1 below confirms.
        pulse.Kill();
    });
    // Completed from outside the step, the callback kills the tween that is completing.
    pulse.Kill(true);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(t.localScale(), Vector3(2, 2, 2));

    Tween next;
    Tween::Move(t, {1, 0, 0}, 1.0f).OnComplete([&] { next = Tween::Move(t, {2, 0, 0}, 1.0f); });
    // The callback adds a tween to the same target while the kill is still under way. That
    // newcomer is neither counted nor killed, so the result is 1 and next stays active.
    EXPECT_EQ(Tween::KillTarget(&t, true), 1);
    EXPECT_EQ(t.position(), Vector3(1, 0, 0));
    EXPECT_TRUE(next.IsActive());
}

TEST_F(TweenTest, ThrowingCallbacksAreLoggedAndAThrowingSetterEndsItsTween) {
    float value = 0.0f;
    bool thrown = false;
    int completions = 0;
    // An exception from the update callback is logged and the tween plays on to its end. The flag
    // limits it to one throw, so exactly one log entry is expected.
    Value(value, 1.0f, 1.0f)
        .OnUpdate([&thrown] {
            if (!thrown) {
                thrown = true;
                throw std::runtime_error("update failed");
            }
        })
        .OnComplete([&completions] { ++completions; });
    // A throwing setter ends the tween at its first write; if it stayed alive, each of the 60
    // frames would log again.
    const Tween broken = Tween::To(
        nullptr, [] { return 0.0f; }, [](const float&) { throw std::runtime_error("gone"); }, 1.0f,
        1.0f);
    Step(60);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(broken.IsActive());
    EXPECT_EQ(CountLog(LogLevel::Exception, "update failed"), 1);
    EXPECT_EQ(CountLog(LogLevel::Exception, "gone"), 1);
}

TEST_F(TweenTest, AHandleFromAnEarlierWorldStaysInert) {
    float old = 0.0f;
    Tween stale;
    {
        // While this world exists, new tweens belong to it; its destruction ends them and the
        // fixture's world takes over again.
        World other;
        stale = Value(old, 1.0f, 1.0f);
        EXPECT_TRUE(stale.IsActive());
    }
    float value = 0.0f;
    const Tween current = Value(value, 1.0f, 1.0f);
    EXPECT_FALSE(stale.IsActive());
    // Must not reach the tween just created in the other world, even if both sit at the same place
    // in their lists.
    stale.Kill();
    Step(60);
    EXPECT_EQ(value, 1.0f);
    // The first tween was not stepped before its world went away, so its float is untouched.
    EXPECT_EQ(old, 0.0f);
    EXPECT_FALSE(current.IsActive());
}

}  // namespace
}  // namespace engine
