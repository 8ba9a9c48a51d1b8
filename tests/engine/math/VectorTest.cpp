/*
 * Checks the arithmetic of the 2D, 3D and 4D vectors against values worked out by hand, from
 * angles and their signs to projections, interpolation and conversions. Larger groups of inputs
 * are tables run through one loop. EXPECT_EQ on vectors goes through their operator==, which
 * forgives rounding noise, so it is not a bitwise comparison.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/MathExpect.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;
using math_expect::Near;

TEST(Vector3, CrossFollowsTheLeftHandedAxes) {
    EXPECT_EQ(Vector3::Cross(Vector3::right, Vector3::up), Vector3::forward);
    EXPECT_EQ(Vector3::Cross(Vector3::up, Vector3::forward), Vector3::right);
    EXPECT_EQ(Vector3::Cross(Vector3::forward, Vector3::right), Vector3::up);
    // Swapping the operands flips the sign: forward x right is up, so right x forward is down.
    EXPECT_EQ(Vector3::Cross(Vector3::right, Vector3::forward), Vector3::down);
}

TEST(Vector3, AngleIsUnsignedAndZeroForZeroVectors) {
    struct Case {
        Vector3 from, to;
        float degrees;
    };
    // The vector {-1, 0, 1e-4} is about 0.006 degrees short of opposite, within the tolerance. It
    // probes the end of the range, where a cosine rounded past -1 would turn acos into NaN. A zero
    // vector has no direction, and the answer for it is 0.
    const Case cases[] = {
        {Vector3::forward, Vector3::right, 90}, {Vector3::forward, Vector3::back, 180},
        {Vector3::forward, {0, 0, 3}, 0},       {Vector3::right, {1, 1, 0}, 45},
        {Vector3::right, {-1, 0, 1e-4f}, 180},  {Vector3::zero, Vector3::up, 0},
        {Vector3::up, Vector3::zero, 0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.degrees, 0.01f)
            << testing::PrintToString(c.from) << " to " << testing::PrintToString(c.to);
    }
}

// The sign follows the rotation sense: turning `from` by the signed angle about the axis
// lands on `to`.
TEST(Vector3, SignedAngleAgreesWithAngleAxis) {
    struct Case {
        Vector3 from, to, axis;
        float degrees;
    };
    // Reversing the axis reverses the sign: forward to right is 90 about up and -90 about down.
    const Case cases[] = {
        {Vector3::forward, Vector3::right, Vector3::up, 90},
        {Vector3::forward, Vector3::left, Vector3::up, -90},
        {Vector3::right, Vector3::forward, Vector3::up, -90},
        {Vector3::forward, Vector3::up, Vector3::right, -90},
        {Vector3::forward, Vector3::down, Vector3::right, 90},
        {Vector3::right, Vector3::up, Vector3::forward, 90},
        {Vector3::forward, {1, 0, 1}, Vector3::up, 45},
        {Vector3::forward, Vector3::right, Vector3::down, -90},
    };
    for (const Case& c : cases) {
        const float angle = Vector3::SignedAngle(c.from, c.to, c.axis);
        EXPECT_NEAR(angle, c.degrees, 0.01f) << testing::PrintToString(c.to);
        // The target is normalized because a rotation keeps the length of `from`, which is 1 here,
        // while {1, 0, 1} is longer.
        EXPECT_TRUE(Near(Quaternion::AngleAxis(angle, c.axis) * c.from, c.to.normalized()));
    }
}

TEST(Vector2, SignedAngleIsPositiveCounterClockwise) {
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::right, Vector2::up), 90.0f, 0.01f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::up, Vector2::right), -90.0f, 0.01f);
    // The shorter way round is taken: -135 clockwise, not 225 counterclockwise.
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::right, {-1, -1}), -135.0f, 0.01f);
    EXPECT_NEAR(Vector2::Angle(Vector2::right, {-1, -1}), 135.0f, 0.01f);
}

TEST(Vector3, MoveTowardsStopsAtTheTarget) {
    // The target is 5 away (3-4-5), so a step of 5 just arrives, 50 must not overshoot and 2.5
    // gets halfway.
    const Vector3 target{3, 0, 4};
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero, target, 5.0f), target);
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero, target, 50.0f), target);
    EXPECT_TRUE(Near(Vector3::MoveTowards(Vector3::zero, target, 2.5f), {1.5f, 0, 2}));
    // A negative step moves away from the target: -5/5 of (3, 0, 4) is (-3, 0, -4).
    EXPECT_TRUE(Near(Vector3::MoveTowards(Vector3::zero, target, -5.0f), {-3, 0, -4}));
    // With no distance left there is no direction to divide out, and the target itself comes back.
    EXPECT_EQ(Vector3::MoveTowards(target, target, 1.0f), target);
    EXPECT_TRUE(Near(Vector3(Vector2::MoveTowards({0, 0}, {0, 10}, 4)), {0, 4, 0}));
    EXPECT_EQ(Vector4::MoveTowards(Vector4::zero, Vector4::one, 9.0f), Vector4::one);
}

TEST(Vector3, EqualityToleratesRoundingNoiseOnly) {
    const Vector3 v{1, 2, 3};
    // Floats near 1 are about 1.2e-7 apart, so an offset of 1e-6 is a real difference that
    // equality must forgive.
    EXPECT_EQ(v, Vector3(1 + 1e-6f, 2, 3 - 1e-6f));
    EXPECT_NE(v, Vector3(1 + 1e-4f, 2, 3));
    EXPECT_EQ(Vector2(1, 2), Vector2(1, 2 + 1e-6f));
    EXPECT_NE(Vector4(1, 2, 3, 4), Vector4(1, 2, 3, 4.001f));
}

TEST(Vector3, NormalizingTinyVectorsGivesZero) {
    EXPECT_EQ(Vector3(3, 0, 4).normalized(), Vector3(0.6f, 0, 0.8f));
    EXPECT_FLOAT_EQ(Vector3(3, 0, 4).magnitude(), 5.0f);
    EXPECT_FLOAT_EQ(Vector3(3, 0, 4).sqrMagnitude(), 25.0f);
    // A length of 1e-6 is treated as having no direction; scaling it up to 1 would turn noise into
    // a unit vector.
    EXPECT_EQ(Vector3(1e-6f, 0, 0).normalized(), Vector3::zero);
    Vector3 v{0, -7, 0};
    v.Normalize();
    EXPECT_EQ(v, Vector3::down);
    EXPECT_EQ(Vector2(0, 0).normalized(), Vector2::zero);
    EXPECT_EQ(Vector4(0, 0, 0, 2).normalized(), Vector4(0, 0, 0, 1));
}

TEST(Vector3, ProjectionsAndReflection) {
    const Vector3 v{2, 3, 4};
    // The axis need not have length 1: its 5 cancels out. This part and the one on the plane, (2,
    // 0, 4), add up to v.
    EXPECT_EQ(Vector3::Project(v, {0, 5, 0}), Vector3(0, 3, 0));
    EXPECT_EQ(Vector3::Project(v, Vector3::zero), Vector3::zero);
    EXPECT_EQ(Vector3::ProjectOnPlane(v, Vector3::up), Vector3(2, 0, 4));
    // Nothing can be projected onto a zero normal, so nothing is taken away from v.
    EXPECT_EQ(Vector3::ProjectOnPlane(v, Vector3::zero), v);
    // Worked as v - 2(v.n)n: the dot product is -1, so (1, -1, 0) gains (0, 2, 0).
    EXPECT_EQ(Vector3::Reflect({1, -1, 0}, Vector3::up), Vector3(1, 1, 0));
    EXPECT_EQ(Vector2::Reflect({1, -1}, Vector2::up), Vector2(1, 1));
}

TEST(Vector3, ClampMagnitudeKeepsDirection) {
    EXPECT_EQ(Vector3::ClampMagnitude({0, 0, 10}, 2), Vector3(0, 0, 2));
    // A vector shorter than the limit is left alone, not stretched to it.
    EXPECT_EQ(Vector3::ClampMagnitude({0, 1, 0}, 2), Vector3(0, 1, 0));
    EXPECT_EQ(Vector2::ClampMagnitude({3, 4}, 1), Vector2(0.6f, 0.8f));
}

TEST(Vector3, InterpolationAndComponentHelpers) {
    const Vector3 a{0, 10, -2};
    const Vector3 b{4, 20, 2};
    EXPECT_EQ(Vector3::Lerp(a, b, 0.25f), Vector3(1, 12.5f, -1));
    // Lerp limits t to 1 and stops at b, whereas LerpUnclamped carries on: at t = 2, x is 0 + 2 *
    // 4 = 8.
    EXPECT_EQ(Vector3::Lerp(a, b, 3.0f), b);
    EXPECT_EQ(Vector3::LerpUnclamped(a, b, 2.0f), Vector3(8, 30, 6));
    EXPECT_EQ(Vector3::Min(a, b), Vector3(0, 10, -2));
    EXPECT_EQ(Vector3::Max({5, 0, 0}, b), Vector3(5, 20, 2));
    EXPECT_EQ(Vector3::Scale(a, b), Vector3(0, 200, -4));
    EXPECT_FLOAT_EQ(Vector3::Distance({1, 1, 1}, {1, 4, 5}), 5.0f);
    EXPECT_FLOAT_EQ(Vector3::Dot(a, b), 196.0f);
    EXPECT_EQ(Vector2(2, 3) * Vector2(4, 5), Vector2(8, 15));
}

TEST(Vector3, SlerpTurnsAlongTheCircleAndBlendsTheLength) {
    struct Case {
        const char* name;
        Vector3 a;
        Vector3 b;
        float t;
        Vector3 expected;
    };
    const float h = std::sqrt(0.5f);
    // Direction and length blend separately: halfway from length 2 to length 4 is 3, along the
    // diagonal (h, h). With a zero end there is no direction to turn from, so the blend is a
    // straight one, 4 * 0.25 = 1. Equal directions have an angle of 0, whose sine cannot be
    // divided by.
    const Case cases[] = {
        {"quarter turn halfway", {1, 0, 0}, {0, 0, 1}, 0.5f, {h, 0, h}},
        {"length blends linearly", {2, 0, 0}, {0, 4, 0}, 0.5f, {3 * h, 3 * h, 0}},
        {"ends are the inputs", {0, 4.5f, -7}, {0, 8.32f, 0}, 1.0f, {0, 8.32f, 0}},
        {"t clamps below", {1, 0, 0}, {0, 1, 0}, -1.0f, {1, 0, 0}},
        {"t clamps above", {1, 0, 0}, {0, 1, 0}, 2.0f, {0, 1, 0}},
        {"zero end blends straight", {0, 0, 0}, {0, 0, 4}, 0.25f, {0, 0, 1}},
        {"same direction", {0, 0, 1}, {0, 0, 3}, 0.5f, {0, 0, 2}},
    };
    for (const Case& c : cases) {
        EXPECT_LT(Vector3::Distance(Vector3::Slerp(c.a, c.b, c.t), c.expected), 1e-4f) << c.name;
    }
    // Opposite directions turn through a direction at right angles, keeping the length.
    const Vector3 middle = Vector3::Slerp({0, 0, 2}, {0, 0, -2}, 0.5f);
    // Many planes contain two opposite directions, so the test fixes the length and the right
    // angle but not which way the turn goes.
    EXPECT_NEAR(middle.magnitude(), 2.0f, 1e-5f);
    EXPECT_NEAR(middle.z, 0.0f, 1e-5f);
}

TEST(Vector3, ConversionsWidenWithZerosAndNarrowExplicitly) {
    // Initializing with `=` compiles only if the widening conversion is implicit.
    const Vector3 widened = Vector2(1, 2);
    EXPECT_EQ(widened, Vector3(1, 2, 0));
    EXPECT_EQ(Vector2(Vector3(1, 2, 3)), Vector2(1, 2));
    const Vector4 homogeneous = Vector3(1, 2, 3);
    EXPECT_EQ(homogeneous, Vector4(1, 2, 3, 0));
    EXPECT_EQ(Vector3(Vector4(1, 2, 3, 4)), Vector3(1, 2, 3));
    // The Vector2 is widened to (1, 1, 0) first, so z stays 3.
    EXPECT_EQ(Vector3(1, 2, 3) + Vector2(1, 1), Vector3(2, 3, 3));
}
