// Fixture for tests that draw real frames: an offscreen display of kWidth x kHeight opened once
// per suite (the tests skip where no EGL display can be made), frames read back with a top-left
// origin.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "engine/anim/LineRenderer.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/app/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/debugui/Gui.h"
#include "engine/debugui/GuiBehaviour.h"
#include "engine/math/Rect.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/EffectsSubmitter.h"
#include "engine/render/MeshRenderer.h"
#include "support/EngineTest.h"

namespace testing_support {

// Draws one label, to warm up the overlay.
class WarmUpLabel final : public engine::GuiBehaviour {
public:
    void OnGUI(engine::Gui& gui) override { gui.Label({0, 0, 10, 10}, "x", {}); }
};

template <int kWidth, int kHeight = kWidth>
class OffscreenDisplayTest : public EngineTest {
protected:
    static void SetUpTestSuite() {
#if defined(__SANITIZE_ADDRESS__)
        // The GL driver keeps a few allocations of its start-up and first draws for the life of
        // the process.
        __lsan::ScopedDisabler driverAllocations;
#endif
        std::string error;
        open_ = engine::Display::Open({engine::DisplayMode::Offscreen, kWidth, kHeight}, &error);
        reason_ = error;
        if (!open_) return;
        // One frame with every kind of drawing.
        engine::World world;
        engine::EffectsSubmitter::Current();
        engine::GameObject::Create("Camera").AddComponent<engine::Camera>();
        engine::GameObject& box = engine::GameObject::Create("Box");
        box.transform().SetPosition({0, 0, 5});
        box.AddComponent<engine::MeshRenderer>();
        box.AddComponent<engine::ParticleSystem>();
        box.AddComponent<engine::LineRenderer>().SetPositions({{0, 0, 5}, {1, 0, 5}});
        box.AddComponent<WarmUpLabel>();
        for (int i = 0; i < 2; ++i) world.Frame(1.0f / 60.0f);
    }
    static void TearDownTestSuite() {
        engine::Display::Close();
        engine::Screen::Reset();
    }
    void SetUp() override {
        if (!open_) GTEST_SKIP() << "no offscreen display: " << reason_;
    }

    // The last frame's RGBA pixels, rows top to bottom.
    static std::vector<uint8_t> Frame() {
        int w = 0;
        int h = 0;
        const std::vector<uint8_t> bottomUp = engine::Display::ReadFrame(w, h);
        std::vector<uint8_t> rows(bottomUp.size());
        const size_t stride = static_cast<size_t>(w) * 4;
        for (int y = 0; y < h; ++y) {
            std::copy_n(&bottomUp[static_cast<size_t>(h - 1 - y) * stride], stride,
                        &rows[static_cast<size_t>(y) * stride]);
        }
        return rows;
    }
    // Pixel (x, y) of `frame`, origin top-left: {r, g, b}.
    static const uint8_t* Pixel(const std::vector<uint8_t>& frame, int x, int y) {
        return &frame[(static_cast<size_t>(y) * kWidth + x) * 4];
    }
    // Pixels inside `area` (origin top-left) brighter than mid-grey in any channel.
    static int Lit(const std::vector<uint8_t>& frame, const engine::Rect& area) {
        int lit = 0;
        for (int y = static_cast<int>(area.yMin()); y < static_cast<int>(area.yMax()); ++y) {
            for (int x = static_cast<int>(area.xMin()); x < static_cast<int>(area.xMax()); ++x) {
                const uint8_t* p = Pixel(frame, x, y);
                if (p[0] > 128 || p[1] > 128 || p[2] > 128) ++lit;
            }
        }
        return lit;
    }

    static inline bool open_ = false;
    static inline std::string reason_;
};

}  // namespace testing_support
