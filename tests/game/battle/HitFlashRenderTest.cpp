// The soldier relay's hit flash and death fade as a player sees them on a unit model: the flash
// whitens the model (pale red), the fade shows what is behind it. Set QV_ART_SHOTS to a
// folder to keep the frame as HitFlash.png.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "battle/units/SoldierAnimatorControl.h"
#include "engine/app/Screen.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "support/OffscreenDisplayTest.h"
#include "support/UnitCloseUp.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

constexpr int kWidth = 240;
constexpr int kHeight = 160;

class HitFlashRenderTest : public testing_support::OffscreenDisplayTest<kWidth, kHeight> {
protected:
    void SetUp() override {
        OffscreenDisplayTest::SetUp();
        if (IsSkipped()) return;
        engine::Screen::SetResolution(kWidth, kHeight, false);
        camera = &testing_support::CreateUnitCloseUp();
    }

    // The unit model at `x` with its relay on MeshRoot; `torso` is its torso's screen point.
    SoldierAnimatorControl& PlaceUnit(float x, Vector3& torso) {
        GameObject* unit = engine::Resources::Instantiate("Soldier/Soldier1001/Soldier1001");
        if (!unit) throw std::runtime_error("no unit template");
        unit->transform().SetPosition({x, 0, 0});
        unit->transform().SetEulerAngles({0, 180, 0});
        engine::Transform* mesh = unit->transform().Find("MainRoot/MeshRoot");
        const Vector3 at = mesh->Find("Model/Hips/Torso")->position();
        const Vector3 p = camera->WorldToScreenPoint(at);
        torso = {p.x, static_cast<float>(kHeight) - 1 - p.y, 0};
        return mesh->gameObject().AddComponent<SoldierAnimatorControl>();
    }

    engine::Camera* camera = nullptr;
};

int Sum(const uint8_t* p) {
    return p[0] + p[1] + p[2];
}

TEST_F(HitFlashRenderTest, AHitUnitFlashesAndADyingOneFadesOut) {
    Vector3 a;
    Vector3 b;
    Vector3 c;
    PlaceUnit(-0.9f, a);
    SoldierAnimatorControl& hit = PlaceUnit(0, b);
    SoldierAnimatorControl& dying = PlaceUnit(0.9f, c);
    Step();
    hit.OnHit();
    dying.DieOver();
    // Two thirds into the fade.
    Step(40);
    hit.OnHit();
    Step();
    if (const char* folder = std::getenv("QV_ART_SHOTS")) {
        engine::Display::Screenshot(std::filesystem::path(folder) / "HitFlash.png");
    }
    const std::vector<uint8_t> frame = Frame();
    const auto at = [&frame](const Vector3& p) {
        return Pixel(frame, static_cast<int>(p.x), static_cast<int>(p.y));
    };
    const uint8_t* normal = at(a);
    const uint8_t* flash = at(b);
    const uint8_t* faded = at(c);
    EXPECT_GT(Sum(flash), Sum(normal) + 100);
    // Mostly the wall behind: about a third of the torso over two thirds of the wall.
    EXPECT_LT(Sum(faded), Sum(normal));
}

}  // namespace
