// The bubble's motion in one pass: the waits grow with the day's claims, the speed falls to a
// steady crawl, and the swing keeps to the amplitude drawn for the pass, mirrored for a pass
// from the right.
#include "ui/screens/BubbleDrift.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

TEST(BubbleDriftTest, TheWaitsGrowWithTheDaysClaims) {
    struct Case {
        int claims;
        float before;
        float after;
    };
    for (const Case c : {Case{0, 3, 5}, Case{15, 3, 5}, Case{16, 5, 8}, Case{30, 5, 8},
                         Case{31, 7, 15}, Case{200, 7, 15}}) {
        EXPECT_FLOAT_EQ(BubbleDrift::WaitBefore(c.claims), c.before) << c.claims;
        EXPECT_FLOAT_EQ(BubbleDrift::WaitAfter(c.claims), c.after) << c.claims;
    }
}

TEST(BubbleDriftTest, TheSpeedFallsByTwelveASecondThenStaysAtThirty) {
    constexpr float kStep = 0.1f;
    BubbleDrift drift(0);
    float speed = BubbleDrift::kStartSpeed;
    float travelled = 0.0f;
    for (int frame = 0; frame < 200; ++frame) {
        const float x = drift.Step(kStep, true).x;
        // Above 40 it slows by 1.2 a step; at 40 or below it holds 30.
        speed = speed > 40.0f ? speed - 12.0f * kStep : 30.0f;
        travelled += speed * kStep;
        ASSERT_NEAR(drift.speed(), speed, 1e-3f) << frame;
        ASSERT_NEAR(x, travelled, 0.05f) << frame;
    }
    EXPECT_FLOAT_EQ(drift.speed(), 30.0f);
}

TEST(BubbleDriftTest, TheSwingKeepsToItsAmplitudeAndAPassFromTheRightIsMirrored) {
    struct Case {
        int spread;
        float range;
    };
    for (const Case c : {Case{-100, 65}, Case{0, 80}, Case{100, 95}}) {
        SCOPED_TRACE(c.spread);
        BubbleDrift left(c.spread);
        BubbleDrift right(c.spread);
        EXPECT_FLOAT_EQ(left.range(), c.range);
        float highest = 0.0f;
        // 1.5 radians a second: one full swing takes 2 pi / 1.5 seconds.
        for (int frame = 0; frame < 600; ++frame) {
            const engine::Vector3 l = left.Step(1.0f / 60.0f, true);
            const engine::Vector3 r = right.Step(1.0f / 60.0f, false);
            EXPECT_FLOAT_EQ(r.x, -l.x);
            EXPECT_FLOAT_EQ(r.y, l.y);
            highest = std::max(highest, std::abs(l.y));
        }
        EXPECT_LE(highest, c.range);
        EXPECT_NEAR(highest, c.range, 0.05f);
    }
}

}  // namespace
