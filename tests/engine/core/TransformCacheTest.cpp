#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "support/EngineTest.h"

using engine::GameObject;
using engine::Matrix4x4;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

namespace {

class TransformCacheTest : public testing_support::EngineTest {
protected:
    TransformCacheTest()
        : root(GameObject::Create("Root").transform()),
          arm(GameObject::Create("Arm").transform()),
          hand(GameObject::Create("Hand").transform()) {
        arm.SetParent(&root, false);
        hand.SetParent(&arm, false);
        root.SetLocalPosition(Vector3(1, 2, 3));
        root.SetLocalRotation(Quaternion::Euler(0, 90, 0));
        arm.SetLocalPosition(Vector3(0, 0, 2));
        arm.SetLocalScale(Vector3(2, 1, 1));
        hand.SetLocalPosition(Vector3(1, 0, 0));
    }

    // The chain composed afresh, from the local placements.
    static Matrix4x4 Composed(const Transform& t) {
        const Matrix4x4 local =
            Matrix4x4::TRS(t.localPosition(), t.localRotation(), t.localScale());
        return t.parent() ? Composed(*t.parent()) * local : local;
    }

    static void ExpectMatrixNear(const Matrix4x4& a, const Matrix4x4& b) {
        for (int r = 0; r < 4; ++r) {
            for (int c = 0; c < 4; ++c) EXPECT_NEAR(a(r, c), b(r, c), 1e-5f) << r << "," << c;
        }
    }

    Transform& root;
    Transform& arm;
    Transform& hand;
};

TEST_F(TransformCacheTest, TheCachedMatrixFollowsEveryChangeUpTheChain) {
    ExpectMatrixNear(hand.localToWorldMatrix(), Composed(hand));
    // Root (1,2,3) turned 90° about y; the arm 2 ahead of it (+x in the world), stretched
    // twice along its x; the hand 1 along that x (-z in the world, doubled).
    const Vector3 p = hand.position();
    EXPECT_NEAR(p.x, 3.0f, 1e-5f);
    EXPECT_NEAR(p.y, 2.0f, 1e-5f);
    EXPECT_NEAR(p.z, 1.0f, 1e-5f);

    // Each kind of change of an ancestor reaches the cached leaf.
    root.SetLocalPosition(Vector3(-4, 0, 0));
    ExpectMatrixNear(hand.localToWorldMatrix(), Composed(hand));
    arm.SetLocalRotation(Quaternion::Euler(30, 0, 0));
    ExpectMatrixNear(hand.localToWorldMatrix(), Composed(hand));
    root.SetLocalScale(Vector3(1, 3, 1));
    ExpectMatrixNear(hand.localToWorldMatrix(), Composed(hand));
    arm.Rotate(Vector3(0, 0, 45));
    ExpectMatrixNear(hand.localToWorldMatrix(), Composed(hand));
    EXPECT_NEAR(Quaternion::Angle(hand.rotation(), root.localRotation() * arm.localRotation()),
                0.0f, 1e-3f);

    // Re-parenting with the local placement kept moves the leaf with its new parent.
    arm.SetParent(nullptr, false);
    ExpectMatrixNear(hand.localToWorldMatrix(), Composed(hand));
    EXPECT_NEAR(hand.TransformPoint(Vector3::zero).x, hand.position().x, 1e-6f);
}

TEST_F(TransformCacheTest, TheChangeCountRisesOnlyWhenTheTransformOrAnAncestorChanged) {
    const uint64_t handBefore = hand.changeCount();
    const uint64_t rootBefore = root.changeCount();
    EXPECT_EQ(hand.changeCount(), handBefore);  // reading again changes nothing

    hand.SetLocalPosition(Vector3(0, 1, 0));  // a leaf change leaves the ancestors alone
    EXPECT_GT(hand.changeCount(), handBefore);
    EXPECT_EQ(root.changeCount(), rootBefore);

    const uint64_t handNow = hand.changeCount();
    root.SetPosition(Vector3(9, 9, 9));
    EXPECT_GT(hand.changeCount(), handNow);
    EXPECT_GT(root.changeCount(), rootBefore);
}

}  // namespace
