/*
 * Checks ray hits, signed distances and construction of planes. A plane keeps a unit normal and an
 * offset, and distances are positive on the side the normal points to. Rays also normalise their
 * direction, so the value Raycast returns through `enter` is a true distance.
 */
#include "engine/math/Plane.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/MathExpect.h"
#include "engine/math/Ray.h"

using engine::Plane;
using engine::Ray;
using engine::Vector3;
using math_expect::Near;

TEST(Plane, CameraRayHitsTheGround) {
    const Plane ground(Vector3::up, Vector3::zero);
    const Ray ray({0, 10, -10}, {0, -3, 3});
    EXPECT_EQ(ray.direction, Vector3(0, -1, 1).normalized());
    float enter = 0;
    ASSERT_TRUE(ground.Raycast(ray, enter));
    // The ray drops 10 while it moves 10 forward, so it travels 10 times the root of 2.
    EXPECT_NEAR(enter, 10 * std::sqrt(2.0f), 1e-4f);
    EXPECT_TRUE(Near(ray.GetPoint(enter), {0, 0, 0}));

    const Plane raised(Vector3::up, Vector3(0, 2, 0));
    ASSERT_TRUE(raised.Raycast(Ray({1, 5, 1}, Vector3::down), enter));
    EXPECT_FLOAT_EQ(enter, 3.0f);
}

TEST(Plane, MissesReportBehindAndParallel) {
    const Plane ground(Vector3::up, Vector3::zero);
    float enter = 1;
    // A parallel ray never meets the plane and reports 0. A plane behind the origin also returns
    // false, but `enter` then holds the negative distance.
    EXPECT_FALSE(ground.Raycast(Ray({0, 5, 0}, Vector3::right), enter));
    EXPECT_EQ(enter, 0.0f);
    EXPECT_FALSE(ground.Raycast(Ray({0, 5, 0}, Vector3::up), enter));
    EXPECT_FLOAT_EQ(enter, -5.0f);
}

TEST(Plane, SidesAndDistances) {
    const Plane p(Vector3(0, 0, 2), Vector3(0, 0, 3));
    EXPECT_EQ(p.normal, Vector3::forward);
    // The offset is minus the dot product of unit normal and point, here -3. The point at z = 1
    // then has distance 1 - 3 = -2.
    EXPECT_FLOAT_EQ(p.distance, -3.0f);
    EXPECT_FLOAT_EQ(p.GetDistanceToPoint({5, 5, 1}), -2.0f);
    EXPECT_TRUE(p.GetSide({0, 0, 4}));
    EXPECT_FALSE(p.GetSide({0, 0, 2}));
    EXPECT_TRUE(Near(p.ClosestPointOnPlane({1, 2, 9}), {1, 2, 3}));
    // Clockwise seen from above gives an upward normal.
    const Plane fromPoints(Vector3(0, 1, 0), Vector3(0, 1, 1), Vector3(1, 1, 0));
    EXPECT_EQ(fromPoints.normal, Vector3::up);
    // The three points lie at y = 1 with the normal up, so the origin is one unit on the negative
    // side.
    EXPECT_FLOAT_EQ(fromPoints.GetDistanceToPoint(Vector3::zero), -1.0f);
}
