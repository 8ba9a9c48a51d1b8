/*
 * Checks when the GL device renders a frame straight into framebuffer 0, the window's own, and
 * when it gives the frame a separate target. One table drives it: each case sets the render
 * resolution, optionally grants permission, prepares a frame and then prepares a second one
 * without permission.
 */
#include <gtest/gtest.h>

#include "engine/app/Screen.h"
#include "engine/render/gl/GlDevice.h"
#include "support/OffscreenDisplayTest.h"

namespace {

constexpr int kSize = 16;

class GlDeviceWindowFrameTest : public testing_support::OffscreenDisplayTest<kSize> {
protected:
    void TearDown() override {
        // The last case leaves the process-wide screen at 8 x 8, so the full size is put back and
        // a plain frame prepared on it.
        engine::Screen::SetResolution(kSize, kSize, true);
        engine::GlDevice::Current()->PrepareFrame();
    }
};

struct WindowFrameCase {
    const char* name;
    bool allowed;
    bool needsDepth;
    int renderSize;
    bool intoWindow;
};

TEST_F(GlDeviceWindowFrameTest, OnlyAnAllowedFlatFullSizeFrameIsTheWindowsAndOnlyOnce) {
    const WindowFrameCase cases[] = {
        {"allowed, no depth, full size", true, false, kSize, true},
        {"not allowed", false, false, kSize, false},
        {"needs depth", true, true, kSize, false},
        {"scene at lower resolution", true, false, kSize / 2, false},
    };
    engine::GlDevice& device = *engine::GlDevice::Current();
    for (const WindowFrameCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Screen::SetResolution(c.renderSize, c.renderSize, true);
        // The permission is spent by the next PrepareFrame: the second call below asks for no
        // depth either, yet gets a nonzero framebuffer.
        if (c.allowed) device.AllowWindowFrame();
        device.PrepareFrame(c.needsDepth);
        EXPECT_EQ(device.frame().framebuffer == 0, c.intoWindow);
        // The frame keeps the display's 16 x 16 even when the scene is rendered at 8 x 8.
        EXPECT_EQ(device.frame().width, kSize);
        EXPECT_EQ(device.frame().height, kSize);
        EXPECT_EQ(device.scene().framebuffer == 0, c.intoWindow);

        device.PrepareFrame(false);
        EXPECT_NE(device.frame().framebuffer, 0u) << "the next frame has its own target";
        EXPECT_EQ(device.frame().width, kSize);
    }
}

}  // namespace
