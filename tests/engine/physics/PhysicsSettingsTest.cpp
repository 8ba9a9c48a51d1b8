/*
 * Checks the layer names and the layer collision matrix that the engine loads at start against the
 * defaults built into the code. It also checks the lookups between names, numbers and masks,
 * including unknown names and numbers out of range. The tests only read what the engine's start
 * has set up.
 */
#include <gtest/gtest.h>

#include "engine/core/LayerMask.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsWorld.h"
#include "support/EngineTest.h"

using engine::LayerMask;

namespace {

class PhysicsSettingsTest : public testing_support::EngineTest {};

TEST_F(PhysicsSettingsTest, TheShippedDataEqualsTheBuiltInDefaults) {
    // The engine read the data when it started.
    EXPECT_EQ(CountLog(engine::LogLevel::Error), 0);
    // This message would mean that the engine had fallen back to its defaults, and the loop below
    // would then compare the defaults with themselves.
    EXPECT_EQ(CountLog(engine::LogLevel::Info, "built-in physics settings"), 0);
    const engine::LayerCollisionMatrix defaults = engine::PhysicsSettings::DefaultMatrix();
    const engine::LayerCollisionMatrix& loaded = engine::PhysicsWorld::Current().collisionMatrix();
    for (int layer = 0; layer < LayerMask::kLayerCount; ++layer) {
        EXPECT_EQ(LayerMask::LayerToName(layer), LayerMask::DefaultNames()[layer]) << layer;
        EXPECT_EQ(loaded.MaskOf(layer), defaults.MaskOf(layer)) << layer;
    }
}

struct NameCase {
    const char* name;
    // -1 stands for a name that no layer has.
    int layer;
};

class LayerNameTest : public PhysicsSettingsTest, public testing::WithParamInterface<NameCase> {};

TEST_P(LayerNameTest, NamesAndNumbersMatch) {
    const NameCase& c = GetParam();
    EXPECT_EQ(LayerMask::NameToLayer(c.name), c.layer);
    // The way back is checked only for real layers, since -1 has no name to return.
    if (c.layer >= 0) {
        EXPECT_EQ(LayerMask::LayerToName(c.layer), c.name);
    }
}

// The lower-case "soldier" must not be found: names match by exact case.
INSTANTIATE_TEST_SUITE_P(Layers, LayerNameTest,
                         testing::Values(NameCase{"Default", 0}, NameCase{"Ignore Raycast", 2},
                                         NameCase{"Obstacle", 8}, NameCase{"Soldier", 9},
                                         NameCase{"Enemy", 10}, NameCase{"Trigger", 11},
                                         NameCase{"ChapterShow", 12}, NameCase{"soldier", -1},
                                         NameCase{"", -1}));

TEST_F(PhysicsSettingsTest, MasksHoldTheNamedLayersAndSkipUnknownNames) {
    EXPECT_EQ(LayerMask::GetMask({"Obstacle"}), 256);
    // 512 + 1024 = 1536; the unknown name adds no bit and does not spoil the others.
    EXPECT_EQ(LayerMask::GetMask({"Soldier", "Enemy", "Nothing"}), (1 << 9) | (1 << 10));
    EXPECT_EQ(LayerMask::GetMask({}), 0);
    EXPECT_EQ(LayerMask::LayerToName(3), "");
    EXPECT_EQ(LayerMask::LayerToName(32), "");
    EXPECT_EQ(LayerMask::LayerToName(-1), "");
    EXPECT_TRUE(LayerMask::Contains(LayerMask::kAllLayers, 31));
    // Shifting a 32-bit value by 32 is undefined in C++, so the layer's range has to be checked
    // before any shift. Layer 31 is the last valid one.
    EXPECT_FALSE(LayerMask::Contains(LayerMask::kAllLayers, 32));
}

}  // namespace
