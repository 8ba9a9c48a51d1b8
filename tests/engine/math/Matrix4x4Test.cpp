/*
 * Checks how matrices are built from a position, rotation and scale, how they are inverted and
 * stored, and how the two projections map space. Vectors are columns, so in a product the
 * rightmost matrix acts first. View space looks along +z, and both projections map depth to the
 * range from -1 at the near plane to 1 at the far plane. A few fixed poses feed the tests on
 * transforms and inverses.
 */
#include "engine/math/Matrix4x4.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/MathExpect.h"

using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector3;
using engine::Vector4;
using math_expect::Near;

namespace {

// Euler angles are in degrees. The members are passed to TRS in this order, after the angles
// become a quaternion.
struct Pose {
    Vector3 position;
    Vector3 euler;
    Vector3 scale;
};

// The poses go from identity through a plain quarter turn to uneven scale with a full rotation and
// a mirrored x axis. No scale is zero, since such a matrix has no inverse.
const Pose kPoses[] = {
    {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
    {{1, 2, 3}, {0, 90, 0}, {1, 1, 1}},
    {{-5, 0.5f, 12}, {30, -45, 60}, {2, 0.5f, 3}},
    {{100, -20, 7}, {90, 10, 0}, {-1, 1, 1}},
};

}  // namespace

TEST(Matrix4x4, TrsTimesInverseIsIdentity) {
    for (const Pose& p : kPoses) {
        const Matrix4x4 trs = Matrix4x4::TRS(p.position, Quaternion::Euler(p.euler), p.scale);
        // Both orders are checked, so the inverse has to work from the left and the right.
        EXPECT_TRUE(Near(trs * trs.inverse(), Matrix4x4::identity));
        EXPECT_TRUE(Near(trs.inverse() * trs, Matrix4x4::identity));
    }
}

TEST(Matrix4x4, TrsTransformsLikeScaleThenRotateThenTranslate) {
    const Vector3 point{0.5f, -2, 3};
    for (const Pose& p : kPoses) {
        const Quaternion rotation = Quaternion::Euler(p.euler);
        const Matrix4x4 trs = Matrix4x4::TRS(p.position, rotation, p.scale);
        // The expected point is worked out without a matrix. For the second pose the scale leaves
        // (0.5, -2, 3) alone, the 90 degree turn about y makes it (3, -2, -0.5), and the position
        // moves it to (4, 0, 2.5).
        const Vector3 expected = p.position + rotation * Vector3::Scale(p.scale, point);
        EXPECT_TRUE(Near(trs.MultiplyPoint3x4(point), expected));
        EXPECT_TRUE(Near(trs.MultiplyPoint(point), expected));
        // A vector is scaled and rotated but not moved, so the position is left out.
        EXPECT_TRUE(Near(trs.MultiplyVector(point), rotation * Vector3::Scale(p.scale, point)));
        const Matrix4x4 composed = Matrix4x4::Translate(p.position) * Matrix4x4::Rotate(rotation) *
                                   Matrix4x4::Scale(p.scale);
        EXPECT_TRUE(Near(composed, trs));
    }
}

TEST(Matrix4x4, InverseTrIsTheViewMatrixOfAPose) {
    for (const Pose& p : kPoses) {
        const Quaternion rotation = Quaternion::Euler(p.euler);
        // InverseTR takes no scale, so it matches the full inverse only for a pose with scale one.
        const Matrix4x4 view = Matrix4x4::InverseTR(p.position, rotation);
        EXPECT_TRUE(Near(view, Matrix4x4::TRS(p.position, rotation, Vector3::one).inverse()));
        // A point straight ahead of the camera lies on view-space +z.
        const Vector3 ahead = p.position + rotation * Vector3(0, 0, 5);
        EXPECT_TRUE(Near(view.MultiplyPoint3x4(ahead), {0, 0, 5}));
    }
}

TEST(Matrix4x4, StorageIsColumnMajor) {
    const Matrix4x4 t = Matrix4x4::Translate({1, 2, 3});
    // The translation is the fourth column, hence elements 12 to 14. The call operator takes the
    // row first and then the column.
    EXPECT_EQ(t.data()[12], 1.0f);
    EXPECT_EQ(t.data()[13], 2.0f);
    EXPECT_EQ(t.data()[14], 3.0f);
    EXPECT_EQ(t(0, 3), 1.0f);
    EXPECT_EQ(t.GetColumn(3), Vector4(1, 2, 3, 1));
    EXPECT_EQ(t.GetRow(0), Vector4(1, 0, 0, 1));
    EXPECT_EQ(t.transpose().GetRow(3), Vector4(1, 2, 3, 1));
}

TEST(Matrix4x4, SingularMatrixInvertsToZero) {
    const Matrix4x4 flat = Matrix4x4::Scale({1, 0, 1});
    EXPECT_EQ(flat.determinant(), 0.0f);
    // With a determinant of zero the inverse is the zero matrix, so callers get finite values and
    // can detect the case.
    EXPECT_TRUE(Near(flat.inverse(), Matrix4x4::zero));
    EXPECT_FLOAT_EQ(Matrix4x4::Scale({2, 3, 4}).determinant(), 24.0f);
}

TEST(Matrix4x4, PerspectiveMapsViewSpaceToOpenGlClipSpace) {
    const float fov = 60.0f;
    const float aspect = 2.0f;
    const Matrix4x4 p = Matrix4x4::Perspective(fov, aspect, 0.5f, 100.0f);
    // At depth d the view reaches d * tanHalf up and down, and `aspect` times that to each side.
    // At depth 10, a height of 10 * tanHalf is the top edge, y = 1, and half of it gives 0.5.
    const float tanHalf = std::tan(fov * 0.5f * engine::Mathf::Deg2Rad);
    struct Case {
        Vector3 view, ndc;
    };
    const Case cases[] = {
        {{0, 0, 0.5f}, {0, 0, -1}},
        {{0, 0, 100}, {0, 0, 1}},
        {{0, 10 * tanHalf, 10}, {0, 1, 0}},
        {{-10 * tanHalf * aspect, 0, 10}, {-1, 0, 0}},
        {{5 * tanHalf * aspect, -5 * tanHalf, 10}, {0.5f, -0.5f, 0}},
    };
    for (const Case& c : cases) {
        const Vector3 ndc = p.MultiplyPoint(c.view);
        EXPECT_NEAR(ndc.x, c.ndc.x, 1e-4f) << testing::PrintToString(c.view);
        EXPECT_NEAR(ndc.y, c.ndc.y, 1e-4f) << testing::PrintToString(c.view);
        // A zero in the expected z marks a case where depth is not checked; the near and far
        // planes cover the two exact values.
        if (c.ndc.z != 0.0f) {
            EXPECT_NEAR(ndc.z, c.ndc.z, 1e-4f);
        }
    }
    // Depth grows with distance, and w is the view depth.
    EXPECT_LT(p.MultiplyPoint({0, 0, 5}).z, p.MultiplyPoint({0, 0, 50}).z);
    // Dividing by this w is what makes distant things smaller. It is the positive z of the input,
    // as the view looks along +z.
    EXPECT_FLOAT_EQ((p * Vector4(1, 2, 7, 1)).w, 7.0f);
}

TEST(Matrix4x4, OrthoMapsTheBoxToTheUnitCube) {
    // The arguments are left, right, bottom, top, near and far. The centre of the box is their
    // midpoints, (0, 2, 6), and maps to the origin.
    const Matrix4x4 o = Matrix4x4::Ortho(-4, 4, -2, 6, 1, 11);
    EXPECT_TRUE(Near(o.MultiplyPoint({-4, -2, 1}), {-1, -1, -1}));
    EXPECT_TRUE(Near(o.MultiplyPoint({4, 6, 11}), {1, 1, 1}));
    EXPECT_TRUE(Near(o.MultiplyPoint({0, 2, 6}), {0, 0, 0}));
}
