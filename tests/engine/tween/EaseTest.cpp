/*
 * Pins the curves behind EaseValue: exact values at both ends, sampled values at a quarter and a
 * half, and the symmetry of the in-out curves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween/Ease.h"

namespace engine {
namespace {

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
    // Walks the enum by number, so Linear and InOutBounce must stay its first and last curves with
    // no gaps between; a curve added after InOutBounce would go unchecked.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        SCOPED_TRACE(e);
        // Compared exactly, so rounding in a sine or power formula may not leave an end slightly
        // off.
        EXPECT_EQ(EaseValue(static_cast<Ease>(e), 0.0f), 0.0f);
        EXPECT_EQ(EaseValue(static_cast<Ease>(e), 1.0f), 1.0f);
        // Progress outside 0..1 is held at the ends.
        EXPECT_EQ(EaseValue(static_cast<Ease>(e), -0.5f), 0.0f);
        EXPECT_EQ(EaseValue(static_cast<Ease>(e), 1.5f), 1.0f);
    }
}

struct EaseCase {
    std::string name;
    Ease ease;
    float quarter;
    float half;
};

// The expected values follow from the curve formulas. InCubic at a quarter is 0.25 cubed,
// 0.015625; OutQuad is 1 - 0.75 * 0.75 = 0.4375; an in-out curve passes 0.5 at the half.
TEST(EaseTest, CurvesHaveTheirShapeInBetween) {
    const std::vector<EaseCase> cases = {
        {"Linear", Ease::Linear, 0.25f, 0.5f},
        {"InQuad", Ease::InQuad, 0.0625f, 0.25f},
        {"OutQuad", Ease::OutQuad, 0.4375f, 0.75f},
        {"InOutQuad", Ease::InOutQuad, 0.125f, 0.5f},
        {"InCubic", Ease::InCubic, 0.015625f, 0.125f},
        {"OutCubic", Ease::OutCubic, 0.578125f, 0.875f},
        {"InOutCubic", Ease::InOutCubic, 0.0625f, 0.5f},
        {"OutQuart", Ease::OutQuart, 0.68359375f, 0.9375f},
        {"InOutQuint", Ease::InOutQuint, 0.015625f, 0.5f},
        {"OutSine", Ease::OutSine, 0.38268343f, 0.70710678f},
        {"InOutSine", Ease::InOutSine, 0.14644661f, 0.5f},
        {"InExpo", Ease::InExpo, 0.0055242717f, 0.03125f},
        {"OutCirc", Ease::OutCirc, 0.66143783f, 0.8660254f},
        // The back curves overshoot: InBack first pulls below 0, OutBack rises above 1.
        {"InBack", Ease::InBack, -0.06413656f, -0.08769750f},
        {"OutBack", Ease::OutBack, 0.81740969f, 1.0876975f},
        {"OutBounce", Ease::OutBounce, 0.47265625f, 0.765625f},
    };
    for (const EaseCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(EaseValue(c.ease, 0.25f), c.quarter, 1e-5f);
        EXPECT_NEAR(EaseValue(c.ease, 0.5f), c.half, 1e-5f);
    }
}

TEST(EaseTest, InOutCurvesArePointSymmetric) {
    for (const Ease e : {Ease::InOutQuad, Ease::InOutCubic, Ease::InOutBack, Ease::InOutElastic,
                         Ease::InOutBounce, Ease::InOutExpo, Ease::InOutCirc}) {
        SCOPED_TRACE(static_cast<int>(e));
        // Each sample lies below 0.5 and its partner above, so every pair compares both halves of
        // a curve. InOutQuad gives 0.02 at 0.1 and 0.98 at 0.9, which add up to 1.
        for (const float t : {0.1f, 0.3f, 0.45f}) {
            EXPECT_NEAR(EaseValue(e, t) + EaseValue(e, 1.0f - t), 1.0f, 1e-5f);
        }
    }
}

}  // namespace
}  // namespace engine
