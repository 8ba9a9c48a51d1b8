// The drawn shapes of the cone and the strip seen from above: red where the shape is, the ground
// colour elsewhere. Set QV_ART_SHOTS to a folder to keep the frame as AoeShapes.png.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "battle/effects/AoeRectangle.h"
#include "battle/effects/AoeSector.h"
#include "battle/units/IndividualAttribute.h"
#include "engine/app/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "support/OffscreenDisplayTest.h"

namespace {

using engine::Vector3;

constexpr int kSize = 200;

class AoeShapeRenderTest : public testing_support::OffscreenDisplayTest<kSize> {
protected:
    void SetUp() override {
        OffscreenDisplayTest::SetUp();
        if (IsSkipped()) return;
        engine::Screen::SetResolution(kSize, kSize, false);
        engine::GameObject& eye = engine::GameObject::Create("Camera");
        eye.transform().SetPosition({0, 10, 0});
        eye.transform().SetEulerAngles({90, 0, 0});
        camera = &eye.AddComponent<engine::Camera>();
        camera->clearFlags = engine::CameraClearFlags::SolidColor;
        camera->backgroundColor = engine::Color(0.2f, 0.3f, 0.2f, 1);
    }
    // An attacker at `at` facing +z.
    static IndividualAttribute& Attacker(const Vector3& at) {
        engine::GameObject& unit = engine::GameObject::Create("Attacker");
        unit.transform().SetPosition(at);
        return unit.AddComponent<IndividualAttribute>();
    }
    // Whether the frame is red at world point `at` on the ground.
    bool RedAt(const std::vector<uint8_t>& frame, const Vector3& at) const {
        const Vector3 p = camera->WorldToScreenPoint(at);
        const uint8_t* pixel =
            Pixel(frame, static_cast<int>(p.x), kSize - 1 - static_cast<int>(p.y));
        return pixel[0] > 200 && pixel[1] < 60 && pixel[2] < 60;
    }

    engine::Camera* camera = nullptr;
};

TEST_F(AoeShapeRenderTest, TheConeAndTheStripAreDrawnRedOnTheGround) {
    AttackEffectData cone;
    cone.origin = &Attacker({-2, 0, -2});
    cone.range = 3;
    cone.rangeSupply = 90;
    AoeSector(cone).ToDrawSectorSolid();
    AttackEffectData strip;
    strip.origin = &Attacker({2.5f, 0, -2});
    strip.range = 4;
    strip.rangeSupply = 0.5f;
    AoeRectangle(strip).ToDrawRectangleSolid();
    Step(2);
    if (const char* folder = std::getenv("QV_ART_SHOTS")) {
        engine::Display::Screenshot(std::filesystem::path(folder) / "AoeShapes.png");
    }
    const std::vector<uint8_t> frame = Frame();
    // The cone's apex sits 0.5 ahead of its attacker.
    EXPECT_TRUE(RedAt(frame, {-2, 0, 0}));
    EXPECT_TRUE(RedAt(frame, {-3, 0, 0}));
    EXPECT_FALSE(RedAt(frame, {-4, 0, -1})) << "outside the 45 degree edge";
    EXPECT_FALSE(RedAt(frame, {-2, 0, 2})) << "beyond the cone's length";
    EXPECT_TRUE(RedAt(frame, {2.5f, 0, 1}));
    EXPECT_FALSE(RedAt(frame, {3.5f, 0, 1})) << "beside the strip's half width";
}

}  // namespace
