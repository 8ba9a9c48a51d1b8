// A unit model drawn as is, faded to half alpha and flashed, through property blocks on every
// renderer of its joints. Set QV_ART_SHOTS to a folder to keep the frame as UnitFade.png.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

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
using engine::MeshRenderer;
using engine::Vector3;

constexpr int kWidth = 240;
constexpr int kHeight = 160;

class UnitFadeRenderTest : public testing_support::OffscreenDisplayTest<kWidth, kHeight> {
protected:
    void SetUp() override {
        OffscreenDisplayTest::SetUp();
        if (IsSkipped()) return;
        engine::Screen::SetResolution(kWidth, kHeight, false);
        camera = &testing_support::CreateUnitCloseUp();
    }

    // The unit template at `x`, each of its renderers given `block`; the screen point of its
    // torso, origin top-left.
    Vector3 PlaceUnit(float x, const engine::MaterialPropertyBlock& block) {
        GameObject* unit = engine::Resources::Instantiate("Soldier/Soldier1001/Soldier1001");
        EXPECT_NE(unit, nullptr);
        if (!unit) return {};
        unit->transform().SetPosition({x, 0, 0});
        unit->transform().SetEulerAngles({0, 180, 0});
        for (MeshRenderer* r : unit->GetComponentsInChildren<MeshRenderer>()) {
            r->SetPropertyBlock(block);
        }
        Vector3 at = unit->transform().position() + Vector3(0, 0.5f, 0);
        for (MeshRenderer* r : unit->GetComponentsInChildren<MeshRenderer>()) {
            if (r->gameObject().name() == "Torso") at = r->transform().position();
        }
        const Vector3 p = camera->WorldToScreenPoint(at);
        return {p.x, static_cast<float>(kHeight) - 1 - p.y, 0};
    }

    engine::Camera* camera = nullptr;
};

int Sum(const uint8_t* p) {
    return p[0] + p[1] + p[2];
}

TEST_F(UnitFadeRenderTest, AFadedUnitShowsWhatIsBehindItAndAFlashedOneIsWhiter) {
    engine::MaterialPropertyBlock plain;
    engine::MaterialPropertyBlock faded;
    faded.SetFloat("_Alpha", 0.5f);
    engine::MaterialPropertyBlock flashed;
    flashed.SetFloat("_Indensity", 3.0f);
    const Vector3 a = PlaceUnit(-0.9f, plain);
    const Vector3 b = PlaceUnit(0.0f, faded);
    const Vector3 c = PlaceUnit(0.9f, flashed);
    Step(2);
    if (const char* folder = std::getenv("QV_ART_SHOTS")) {
        engine::Display::Screenshot(std::filesystem::path(folder) / "UnitFade.png");
    }
    const std::vector<uint8_t> frame = Frame();
    const auto at = [&frame](const Vector3& p) {
        return Pixel(frame, static_cast<int>(p.x), static_cast<int>(p.y));
    };
    const uint8_t* normal = at(a);
    const uint8_t* half = at(b);
    const uint8_t* flash = at(c);
    const uint8_t wall[3] = {38, 38, 51};
    for (int channel = 0; channel < 3; ++channel) {
        SCOPED_TRACE(channel);
        // Half the torso's colour over half the wall's.
        EXPECT_NEAR(half[channel], (normal[channel] + wall[channel]) / 2, 16);
        EXPECT_GE(flash[channel] + 2, normal[channel]);
    }
    EXPECT_GT(Sum(flash), Sum(normal) + 100);
}

}  // namespace
