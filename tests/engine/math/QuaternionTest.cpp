/*
 * Checks rotations: their direction and order, conversion to and from Euler angles, aiming,
 * blending and inversion. Vectors are rotated with `q * v`, and in a product the right factor acts
 * first. A quaternion and its negative are the same rotation, so most results are compared by
 * angle or by the vectors they turn, not by components. Degenerate input such as a zero axis or
 * direction gives the identity.
 */
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include "engine/math/MathExpect.h"

using engine::Quaternion;
using engine::Vector3;
using math_expect::Near;
using math_expect::SameAngles;
using math_expect::SameRotation;

namespace {

// Flips all four components, which gives the same rotation in its other form; used to check that
// blending and angles ignore the sign.
Quaternion Negated(const Quaternion& q) {
    return {-q.x, -q.y, -q.z, -q.w};
}

}  // namespace

TEST(Quaternion, PositiveTurnsFollowTheLeftHandRule) {
    struct Case {
        Vector3 axis, from, to;
    };
    // Two quarter turns for each axis pin down the direction. About up, forward goes to right and
    // right goes to back; the opposite sense would send forward to left.
    const Case cases[] = {
        {Vector3::up, Vector3::forward, Vector3::right},
        {Vector3::up, Vector3::right, Vector3::back},
        {Vector3::right, Vector3::up, Vector3::forward},
        {Vector3::right, Vector3::forward, Vector3::down},
        {Vector3::forward, Vector3::right, Vector3::up},
        {Vector3::forward, Vector3::up, Vector3::left},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Near(Quaternion::AngleAxis(90, c.axis) * c.from, c.to))
            << "about " << testing::PrintToString(c.axis);
    }
    // Euler takes its angles in the order x, y, z, and each one alone must agree with the axis
    // turns above.
    EXPECT_TRUE(Near(Quaternion::Euler(0, 90, 0) * Vector3::forward, Vector3::right));
    EXPECT_TRUE(Near(Quaternion::Euler(90, 0, 0) * Vector3::forward, Vector3::down));
    EXPECT_TRUE(Near(Quaternion::Euler(0, 0, 90) * Vector3::right, Vector3::up));
}

TEST(Quaternion, EulerAppliesZThenXThenY) {
    // The set includes negative angles, angles beyond a full turn and an x of exactly 90.
    const Vector3 cases[] = {
        {30, 45, 60}, {-20, 170, 95}, {90, 10, 20}, {0, 0, 0}, {300, -45, 400}};
    for (const Vector3& e : cases) {
        // Read from right to left: z is applied first, then x, then y. Swapping two factors gives
        // a different rotation as soon as two angles are non-zero.
        const Quaternion composed = Quaternion::AngleAxis(e.y, Vector3::up) *
                                    Quaternion::AngleAxis(e.x, Vector3::right) *
                                    Quaternion::AngleAxis(e.z, Vector3::forward);
        EXPECT_TRUE(SameRotation(Quaternion::Euler(e), composed)) << testing::PrintToString(e);
    }
}

TEST(Quaternion, EulerAnglesRoundTripIntoZeroTo360) {
    struct Case {
        Vector3 input, expected;
    };
    // Different angles can describe one rotation, so the input does not always come back. The x
    // angle is kept within 90 degrees of level, and a half turn about x returns as (0, 180, 180).
    // A negative x of -90 is reported as 270.
    const Case cases[] = {
        {{10, 20, 30}, {10, 20, 30}},     {{-10, -20, -30}, {350, 340, 330}},
        {{45, 300, 180}, {45, 300, 180}}, {{350, 200, 5}, {350, 200, 5}},
        {{0, 0, 0}, {0, 0, 0}},           {{0, 360, 0}, {0, 0, 0}},
        {{89, 10, 10}, {89, 10, 10}},     {{90, 30, 0}, {90, 30, 0}},
        {{-90, 30, 0}, {270, 30, 0}},     {{0, 180, 0}, {0, 180, 0}},
        {{180, 0, 0}, {0, 180, 180}},
    };
    for (const Case& c : cases) {
        const Vector3 angles = Quaternion::Euler(c.input).eulerAngles();
        EXPECT_TRUE(SameAngles(angles, c.expected)) << testing::PrintToString(c.input);
        // SameAngles accepts whole turns and would let -10 pass for 350, so the range is checked
        // separately.
        for (float a : {angles.x, angles.y, angles.z}) {
            EXPECT_GE(a, 0.0f);
            EXPECT_LT(a, 360.0f);
        }
    }
}

TEST(Quaternion, EulerAnglesInGimbalLockStillDescribeTheRotation) {
    // With x at 90 or 270 the y and z turns share one axis and only their combination matters. The
    // z angle is reported as 0 and y takes up the rest: (90, 30, 20) is the same as y = 10, and
    // (270, 30, 20) the same as y = 50.
    for (const Vector3 e : {Vector3(90, 30, 20), Vector3(270, 30, 20), Vector3(90, 0, 45)}) {
        const Quaternion q = Quaternion::Euler(e);
        const Vector3 angles = q.eulerAngles();
        EXPECT_EQ(angles.z, 0.0f);
        EXPECT_TRUE(SameRotation(Quaternion::Euler(angles), q)) << testing::PrintToString(e);
    }
}

TEST(Quaternion, LookRotationFacesEachAxisAndDiagonal) {
    struct Case {
        Vector3 forward, euler;
    };
    // Positive x turns forward downwards, so looking down is 90 and looking up is 270. Directions
    // need not have unit length: (-2, 0, -2) gives 225 about y.
    const Case cases[] = {
        {Vector3::forward, {0, 0, 0}}, {Vector3::right, {0, 90, 0}}, {Vector3::back, {0, 180, 0}},
        {Vector3::left, {0, 270, 0}},  {Vector3::up, {270, 0, 0}},   {Vector3::down, {90, 0, 0}},
        {{1, 0, 1}, {0, 45, 0}},       {{0, -1, 1}, {45, 0, 0}},     {{-2, 0, -2}, {0, 225, 0}},
    };
    for (const Case& c : cases) {
        const Quaternion q = Quaternion::LookRotation(c.forward);
        EXPECT_TRUE(Near(q * Vector3::forward, c.forward.normalized()))
            << testing::PrintToString(c.forward);
        EXPECT_TRUE(SameAngles(q.eulerAngles(), c.euler)) << testing::PrintToString(c.forward);
    }
}

TEST(Quaternion, LookRotationDegenerateInputs) {
    // A zero direction has nothing to face.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero), Quaternion::identity);
    // The up hint rolls the rotation: its up axis turns towards the hint.
    const Quaternion rolled = Quaternion::LookRotation(Vector3::forward, Vector3::right);
    EXPECT_TRUE(Near(rolled * Vector3::up, Vector3::right));
    EXPECT_TRUE(Near(rolled * Vector3::forward, Vector3::forward));
    // Forward opposite to the hint.
    const Quaternion away = Quaternion::LookRotation(Vector3::back, Vector3::forward);
    // The direction and the hint lie on one line, which leaves the roll undefined, so only the
    // facing is checked.
    EXPECT_TRUE(Near(away * Vector3::forward, Vector3::back));
}

TEST(Quaternion, FromToRotationTurnsFromOntoTo) {
    struct Case {
        Vector3 from, to;
    };
    // For opposite directions the cross product is zero and many half-turn axes fit. These cases
    // need their own choice of axis, and the checks below accept whichever is chosen.
    const Case cases[] = {
        {Vector3::forward, Vector3::right}, {Vector3::up, {1, 1, 0}},
        {Vector3::forward, Vector3::back},  {Vector3::up, Vector3::down},
        {Vector3::right, Vector3::left},    {{2, 0, 0}, {0, 0, 5}},
        {Vector3::up, Vector3::up},
    };
    for (const Case& c : cases) {
        const Quaternion q = Quaternion::FromToRotation(c.from, c.to);
        EXPECT_TRUE(Near(q * c.from.normalized(), c.to.normalized()))
            << testing::PrintToString(c.from) << " to " << testing::PrintToString(c.to);
        // The turn must be no larger than the angle between the two directions. A rotation with
        // extra twist about the target would still pass the check above but fail here.
        EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, q), Vector3::Angle(c.from, c.to),
                    0.01f);
    }
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::zero, Vector3::up), Quaternion::identity);
}

TEST(Quaternion, RotateTowardsStepsWithoutOvershoot) {
    const Quaternion target = Quaternion::Euler(0, 90, 0);
    const Quaternion step = Quaternion::RotateTowards(Quaternion::identity, target, 30);
    EXPECT_TRUE(SameRotation(step, Quaternion::Euler(0, 30, 0)));
    // A step of 120 covers the 90 degrees left, so the target itself is returned and not a turn
    // past it.
    EXPECT_EQ(Quaternion::RotateTowards(Quaternion::identity, target, 120), target);
    EXPECT_EQ(Quaternion::RotateTowards(target, target, 5), target);
}

TEST(Quaternion, SlerpAndLerpTakeTheShorterArc) {
    const Quaternion target = Quaternion::Euler(0, 90, 0);
    const Quaternion halfway = Quaternion::Euler(0, 45, 0);
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(Quaternion::identity, target, 0.5f), halfway));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(Quaternion::identity, target, 2.0f), target));
    // A third of the way is tested because the halfway point cannot tell the two blends apart. A
    // normalised component blend would land about 0.7 degrees short of 30, well outside the
    // tolerance.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(Quaternion::identity, target, 1.0f / 3.0f),
                             Quaternion::Euler(0, 30, 0)));
    // The same rotation written as -q still blends through the short way.
    EXPECT_TRUE(
        SameRotation(Quaternion::Slerp(Quaternion::identity, Negated(target), 0.5f), halfway));
    EXPECT_TRUE(
        SameRotation(Quaternion::Lerp(Quaternion::identity, Negated(target), 0.5f), halfway));
    // A factor below 0 is clamped to 0 and gives the start.
    EXPECT_TRUE(
        SameRotation(Quaternion::Lerp(Quaternion::identity, target, -1.0f), Quaternion::identity));
    const Quaternion blended = Quaternion::Lerp(Quaternion::identity, target, 0.2f);
    // Mixing components shortens the quaternion: at 0.2 the raw squared length is about 0.91, so
    // Lerp has to normalise its result.
    EXPECT_NEAR(Quaternion::Dot(blended, blended), 1.0f, 1e-5f);
}

TEST(Quaternion, CompositionInverseAndAngle) {
    const Quaternion a = Quaternion::Euler(10, 70, -30);
    const Quaternion b = Quaternion::AngleAxis(40, {1, 2, 3});
    const Vector3 v{0.5f, -2, 3};
    // The product applies `b` first and then `a`, the same as rotating twice.
    EXPECT_TRUE(Near((a * b) * v, a * (b * v)));
    EXPECT_TRUE(Near(Quaternion::Inverse(a) * (a * v), v));
    EXPECT_EQ(a * Quaternion::Inverse(a), Quaternion::identity);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, Quaternion::Euler(0, 90, 0)), 90.0f, 0.01f);
    // The angle must ignore the sign of the dot product, or the negated form would read as a full
    // turn of 360.
    EXPECT_EQ(Quaternion::Angle(a, Negated(a)), 0.0f);
    EXPECT_EQ(Quaternion::Angle(a, a), 0.0f);
}

TEST(Quaternion, AngleAxisRoundTrip) {
    float angle = -1;
    Vector3 axis;
    // The axis is given with length root 2 and has to be normalised, or the angle read back would
    // not be 120.
    Quaternion::AngleAxis(120, {1, 1, 0}).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 120.0f, 0.01f);
    EXPECT_TRUE(Near(axis, Vector3(1, 1, 0).normalized()));
    // A rotation of zero has no axis of its own, so a fixed unit axis is returned and callers can
    // still use it.
    Quaternion::identity.ToAngleAxis(angle, axis);
    EXPECT_EQ(angle, 0.0f);
    EXPECT_EQ(axis, Vector3::right);
    EXPECT_EQ(Quaternion::AngleAxis(45, Vector3::zero), Quaternion::identity);
}

TEST(Quaternion, NormalizedHasUnitLength) {
    // The length is 5, from 3 and 4, so the components become 0.6 and 0.8.
    const Quaternion q = Quaternion(0, 3, 0, 4).normalized();
    EXPECT_FLOAT_EQ(q.y, 0.6f);
    EXPECT_FLOAT_EQ(q.w, 0.8f);
    // An all-zero quaternion cannot be divided by its length and becomes the identity.
    EXPECT_EQ(Quaternion(0, 0, 0, 0).normalized(), Quaternion::identity);
}
