/*
 * Checks that a line's points are read in world or object space as chosen, and that an index
 * outside the line is reported and changes nothing.
 */
#include <gtest/gtest.h>

#include "engine/anim/LineRenderer.h"
#include "engine/core/GameObject.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using LineRendererTest = testing_support::EngineTest;

TEST_F(LineRendererTest, PointsAreSetByIndexInTheirSpace) {
    GameObject& beam = GameObject::Create("Beam");
    beam.transform().SetPosition({0, 1, 0});
    LineRenderer& line = beam.AddComponent<LineRenderer>();
    ASSERT_EQ(line.positionCount(), 2);
    line.SetPosition(1, {3, 0, 0});
    EXPECT_EQ(line.WorldPosition(1), Vector3(3, 0, 0));
    line.SetUseWorldSpace(false);
    // The stored point is now relative to the beam at (0, 1, 0), which lifts it by 1.
    EXPECT_EQ(line.WorldPosition(1), Vector3(3, 1, 0));

    line.SetPosition(2, {9, 9, 9});
    EXPECT_EQ(line.GetPosition(-1), Vector3::zero);
    // One error from the write to index 2, one from the read of index -1, which yields zero.
    EXPECT_EQ(CountLog(LogLevel::Error, "outside the line of 2 points"), 2);
    line.SetPositionCount(3);
    line.SetPosition(2, {9, 9, 9});
    EXPECT_EQ(line.positions().back(), Vector3(9, 9, 9));
}

}  // namespace
}  // namespace engine
