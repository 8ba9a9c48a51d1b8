/*
 * Checks the scalar math helpers: rounding, angles, interpolation, wrapping, comparison and spring
 * smoothing. Most cases sit on edges, such as ties, negative input, equal ends and a zero time
 * step, because that is where similar formulas give different results. SmoothDamp is the one
 * helper here that carries state between calls, through a velocity the caller owns.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::Mathf;

TEST(Mathf, SignTreatsZeroAsPositive) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    // Negative zero compares equal to zero and so counts as positive; reading the sign bit instead
    // would give -1.
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(3.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-1e-20f), -1.0f);
}

TEST(Mathf, RoundingToIntRoundsHalvesToEven) {
    struct Case {
        float value;
        int round, floor, ceil;
    };
    // Ties go to the even neighbour: 1.5 and 2.5 both round to 2. Floor goes down and not towards
    // zero, so -0.5 gives -1 while its rounded value is 0.
    const Case cases[] = {
        {0.5f, 0, 0, 1},    {1.5f, 2, 1, 2},     {2.5f, 2, 2, 3},     {3.5f, 4, 3, 4},
        {-0.5f, 0, -1, 0},  {-1.5f, -2, -2, -1}, {-2.5f, -2, -3, -2}, {2.4999f, 2, 2, 3},
        {2.5001f, 3, 2, 3}, {-2.6f, -3, -3, -2}, {7.0f, 7, 7, 7},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::RoundToInt(c.value), c.round) << c.value;
        EXPECT_EQ(Mathf::FloorToInt(c.value), c.floor) << c.value;
        EXPECT_EQ(Mathf::CeilToInt(c.value), c.ceil) << c.value;
    }
    EXPECT_EQ(Mathf::Round(2.5f), 2.0f);
}

TEST(Mathf, DeltaAngleTakesTheShortWayRound) {
    struct Case {
        float current, target, delta;
    };
    // The difference is brought into the range above -180 up to and including 180. From 350 to 10
    // it is -340, plus 360 gives 20. An exact half turn stays positive, as 0 to 540 shows.
    const Case cases[] = {
        {0, 350, -10}, {350, 10, 20},  {10, 350, -20}, {0, 180, 180},
        {0, 540, 180}, {0, -190, 170}, {720, 45, 45},  {-30, 30, 60},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Mathf::DeltaAngle(c.current, c.target), c.delta, 1e-4f)
            << c.current << " -> " << c.target;
    }
}

TEST(Mathf, AngleInterpolationCrossesTheWrap) {
    // The result is the start plus a share of the short way, and it is not wrapped: 350 + 0.5 * 20
    // is 360, not 0.
    EXPECT_NEAR(Mathf::LerpAngle(350, 10, 0.5f), 360.0f, 1e-4f);
    EXPECT_NEAR(Mathf::LerpAngle(350, 10, 2.0f), 370.0f, 1e-4f);  // factor clamped to 1
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350, 10, 5), 355.0f, 1e-4f);
    // Within reach the target comes back as given, not as the unwrapped 370.
    EXPECT_EQ(Mathf::MoveTowardsAngle(350, 10, 30), 10.0f);
}

TEST(Mathf, MoveTowardsNeverOvershoots) {
    EXPECT_EQ(Mathf::MoveTowards(0, 1, 5), 1.0f);
    EXPECT_EQ(Mathf::MoveTowards(1, 0, 0.25f), 0.75f);
    EXPECT_EQ(Mathf::MoveTowards(2, 2, 1), 2.0f);
    EXPECT_EQ(Mathf::MoveTowards(0, 1, -0.5f), -0.5f);  // a negative step moves away
}

TEST(Mathf, LerpClampsAndInverseLerpHandlesEqualEnds) {
    EXPECT_EQ(Mathf::Lerp(10, 20, 0.25f), 12.5f);
    EXPECT_EQ(Mathf::Lerp(10, 20, 1.5f), 20.0f);
    EXPECT_EQ(Mathf::Lerp(10, 20, -1.0f), 10.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(10, 20, 1.5f), 25.0f);
    EXPECT_EQ(Mathf::InverseLerp(10, 20, 12.5f), 0.25f);
    EXPECT_EQ(Mathf::InverseLerp(10, 20, 30), 1.0f);
    // The ends may be reversed: (12.5 - 20) / (10 - 20) is 0.75.
    EXPECT_EQ(Mathf::InverseLerp(20, 10, 12.5f), 0.75f);
    // Equal ends would divide zero by zero, so the result is defined as 0.
    EXPECT_EQ(Mathf::InverseLerp(5, 5, 5), 0.0f);
}

TEST(Mathf, RepeatAndPingPongWrapNegativeAndLargeValues) {
    struct Case {
        float t, length, repeat, pingPong;
    };
    // Repeat keeps values from 0 up to but not including the length, so 3 gives 0 and -1 gives 2,
    // where `fmod` would give -1. PingPong folds a span of twice the length: 4 is one past the
    // turn at 3 and comes back to 2.
    const Case cases[] = {
        {1, 3, 1, 1}, {4, 3, 1, 2}, {7, 3, 1, 1}, {-1, 3, 2, 1}, {3, 3, 0, 3}, {6, 3, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Mathf::Repeat(c.t, c.length), c.repeat, 1e-5f) << c.t;
        EXPECT_NEAR(Mathf::PingPong(c.t, c.length), c.pingPong, 1e-5f) << c.t;
    }
}

TEST(Mathf, ApproximatelyIsRelativeToMagnitude) {
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    // The tolerance grows with the values: a gap of 0.5 passes at a million, while 0.001 fails at
    // 1.
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
    // Next to zero there is little relative slack, and even 1e-30 counts as different.
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
}

TEST(Mathf, SmoothDampArrivesWithoutOvershoot) {
    float value = 0.0f;
    float velocity = 0.0f;
    float highest = 0.0f;
    for (int frame = 0; frame < 300; ++frame) {
        // `velocity` is updated by each call and must be passed back unchanged in the next. The
        // 300 frames cover 5 seconds, many times the smoothing time of 0.3.
        value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
        // The peak is tracked in each frame because an overshoot that later settles would not show
        // in the final value.
        highest = Mathf::Max(highest, value);
    }
    EXPECT_NEAR(value, 10.0f, 1e-3f);
    EXPECT_LE(highest, 10.0f);
}

TEST(Mathf, SmoothDampRespectsMaxSpeed) {
    float value = 0.0f;
    float velocity = 0.0f;
    for (int frame = 0; frame < 60; ++frame) {
        value = Mathf::SmoothDamp(value, 100.0f, velocity, 0.1f, 2.0f, 1.0f / 60.0f);
    }
    EXPECT_GT(value, 1.0f);
    EXPECT_LE(value, 2.05f);  // one second at two units per second, plus the spring's lead
}

TEST(Mathf, SmoothDampAtRestWithZeroDeltaKeepsFiniteVelocity) {
    float velocity = 0.0f;
    // Deriving the velocity as distance over time would be zero over zero here, and the NaN would
    // spread into later frames.
    EXPECT_EQ(Mathf::SmoothDamp(5.0f, 5.0f, velocity, 0.3f, Mathf::Infinity, 0.0f), 5.0f);
    EXPECT_TRUE(std::isfinite(velocity));
}

TEST(Mathf, MinMaxAndClamp) {
    EXPECT_EQ(Mathf::Min({3.0f, -1.0f, 2.0f}), -1.0f);
    EXPECT_EQ(Mathf::Max({3.0f, -1.0f, 2.0f}), 3.0f);
    EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
    EXPECT_EQ(Mathf::Clamp(-2.0f, 0.0f, 1.0f), 0.0f);
    EXPECT_EQ(Mathf::Clamp01(0.5f), 0.5f);
}
