/*
 * Checks how the render size follows from the surface size and the requested resolution. Screen
 * keeps its state in static members, so each test begins with Reset() and the fixture resets again
 * afterwards, which stops one test's sizes from reaching the next.
 */
#include <gtest/gtest.h>

#include "engine/app/Screen.h"

namespace {

using engine::Screen;

class ScreenTest : public ::testing::Test {
protected:
    // The destructor also runs when an assertion ends the test early.
    ~ScreenTest() override { Screen::Reset(); }
};

TEST_F(ScreenTest, HeadlessDefaultIsPortrait720By1280) {
    Screen::Reset();
    EXPECT_EQ(Screen::width(), 720);
    EXPECT_EQ(Screen::height(), 1280);
    EXPECT_EQ(Screen::renderWidth(), 720);
    EXPECT_EQ(Screen::renderHeight(), 1280);
    EXPECT_GT(Screen::dpi(), 0.0f);
}

TEST_F(ScreenTest, SetResolutionScalesOnlyTheRenderSize) {
    struct Case {
        int width;
        int height;
        int renderWidth;
        int renderHeight;
    };
    // 60 % and 45 % of the surface; larger than the surface, and zero, are clamped.
    const Case cases[] = {{432, 768, 432, 768},
                          {324, 576, 324, 576},
                          {2000, 3000, 720, 1280},
                          {0, -5, 1, 1},
                          {720, 1280, 720, 1280}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        Screen::Reset();
        Screen::SetResolution(c.width, c.height, true);
        EXPECT_EQ(Screen::width(), 720) << "the surface keeps its size";
        EXPECT_EQ(Screen::renderWidth(), c.renderWidth);
        EXPECT_EQ(Screen::renderHeight(), c.renderHeight);
        EXPECT_TRUE(Screen::fullScreen());
    }
    // Asking again for a fraction of the screen size does not compound.
    Screen::Reset();
    // width() reports the surface, so both calls ask for 720 * 6 / 10 = 432. Had it reported the
    // render size, the second would ask for 259.
    Screen::SetResolution(Screen::width() * 6 / 10, Screen::height() * 6 / 10, true);
    Screen::SetResolution(Screen::width() * 6 / 10, Screen::height() * 6 / 10, true);
    EXPECT_EQ(Screen::renderWidth(), 432);
}

TEST_F(ScreenTest, ResizedSurfaceKeepsTheRenderFraction) {
    Screen::Reset();
    // 360 of 720 is one half, and half of the new 1440 x 2560 surface is 720 x 1280.
    Screen::SetResolution(360, 640, false);
    Screen::SetSurfaceSize(1440, 2560);
    EXPECT_EQ(Screen::width(), 1440);
    EXPECT_EQ(Screen::renderWidth(), 720);
    EXPECT_EQ(Screen::renderHeight(), 1280);
}

}  // namespace
