// Printers and tolerance assertions for the math types, shared by the math tests.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// googletest finds PrintTo by argument-dependent lookup, so these overloads must sit in the same
// namespace as the types. Without them a failed assertion would fall back to a less readable
// printout. They are inline because several test sources include this header.
inline void PrintTo(Vector2 v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ")";
}
inline void PrintTo(const Vector3& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
inline void PrintTo(const Quaternion& q, std::ostream* os) {
    *os << "(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}
inline void PrintTo(const Color& c, std::ostream* os) {
    *os << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

}  // namespace engine

namespace math_expect {

// Measures the length of the difference, not each component on its own. Being off by 6e-5 on all
// three axes gives about 1.04e-4 and fails the default tolerance, although each axis alone would
// pass.
inline testing::AssertionResult Near(const engine::Vector3& actual, const engine::Vector3& expected,
                                     float tolerance = 1e-4f) {
    // A NaN in either vector makes this comparison false and so ends in a failure.
    if ((actual - expected).magnitude() <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << testing::PrintToString(actual) << " is not within "
                                       << tolerance << " of " << testing::PrintToString(expected);
}

// Same rotation: q and -q both count.
inline testing::AssertionResult SameRotation(const engine::Quaternion& actual,
                                             const engine::Quaternion& expected,
                                             float toleranceDegrees = 0.01f) {
    // The test is on the angle between the two rotations, so the tolerance is in degrees and
    // components with opposite signs do not matter.
    const float angle = engine::Quaternion::Angle(actual, expected);
    if (angle <= toleranceDegrees) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << testing::PrintToString(actual) << " differs from " << testing::PrintToString(expected)
           << " by " << angle << " degrees";
}

// Euler angles equal up to whole turns.
inline testing::AssertionResult SameAngles(const engine::Vector3& actual,
                                           const engine::Vector3& expected,
                                           float toleranceDegrees = 0.01f) {
    // `std::remainder` takes the nearest multiple of 360 away, leaving a value from -180 to 180.
    // For 359.995 against 0 it gives -0.005, which passes, where a plain difference would be
    // almost a full turn.
    const auto off = [](float a, float b) { return std::abs(std::remainder(a - b, 360.0f)); };
    if (off(actual.x, expected.x) <= toleranceDegrees &&
        off(actual.y, expected.y) <= toleranceDegrees &&
        off(actual.z, expected.z) <= toleranceDegrees) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "angles " << testing::PrintToString(actual) << " are not "
                                       << testing::PrintToString(expected);
}

// Compares each element by its absolute difference and stops at the first one out of tolerance, so
// the message names a single element even when several differ.
inline testing::AssertionResult Near(const engine::Matrix4x4& actual,
                                     const engine::Matrix4x4& expected, float tolerance = 1e-4f) {
    for (int i = 0; i < 16; ++i) {
        if (std::abs(actual.m[i] - expected.m[i]) > tolerance) {
            // Storage is column by column, so the remainder gives the row and the quotient the
            // column: element 13 is row 1, column 3.
            return testing::AssertionFailure()
                   << "element " << i << " (row " << i % 4 << ", column " << i / 4 << ") is "
                   << actual.m[i] << ", expected " << expected.m[i];
        }
    }
    return testing::AssertionSuccess();
}

}  // namespace math_expect
