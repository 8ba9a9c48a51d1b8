// A headless run with --screenshot pictures the loading screen: the right size, not blank, and
// the version label drawn inside the rectangle its rect transform gives.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render/Texture.h"

namespace {

// Light pixels (the label's text) inside a box given in pixels from the bottom-left corner.
int LightPixels(const engine::Texture& image, int x0, int y0, int x1, int y1) {
    int count = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const engine::Color32 c = image.GetPixel(x, y);
            if (c.r > 150 && c.g > 150 && c.b > 150) ++count;
        }
    }
    return count;
}

TEST(Screenshot, LoadingScreenShowsTheVersionWhereItsRectSays) {
    const auto dir = std::filesystem::path(::testing::TempDir()) / "screenshot-run";
    std::filesystem::remove_all(dir);
    const auto shot = dir / "loading.png";
    // The GL driver keeps a few allocations for the life of the process (its JIT), which the
    // leak checker of sanitizer builds would report; the engine's own leaks are checked in
    // process by the other tests.
    const std::string command = "ASAN_OPTIONS=detect_leaks=0 " + std::string(QV_PROGRAM) + " --headless --frames 20 --data-dir " +
                                (dir / "data").string() + " --screenshot " + shot.string() +
                                " 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    const auto image = engine::Texture::LoadFile(shot);
    ASSERT_TRUE(image);
    ASSERT_EQ(image->width(), 720);
    ASSERT_EQ(image->height(), 1280);

    // The label: anchored to the bottom-right corner with its pivot there, 16 px in and 12 px
    // up, 300 x 40. The canvas is at its reference size, so canvas units are pixels.
    const int labelRight = 720 - 16;
    const int labelBottom = 12;
    EXPECT_GT(LightPixels(*image, labelRight - 300, labelBottom, labelRight, labelBottom + 40), 50);
    // Around it the background shows: nothing light beside, above or below the label.
    EXPECT_EQ(LightPixels(*image, labelRight - 300, labelBottom + 40, 720, labelBottom + 120), 0);
    EXPECT_EQ(LightPixels(*image, labelRight, 0, 720, labelBottom + 40), 0);
    EXPECT_EQ(LightPixels(*image, labelRight - 300, 0, labelRight, labelBottom), 0);

    // The picture is not blank: the bar, the title and the background differ.
    const engine::Color32 corner = image->GetPixel(5, 640);
    int differing = 0;
    for (int y = 0; y < 1280; y += 16) {
        for (int x = 0; x < 720; x += 16) {
            const engine::Color32 c = image->GetPixel(x, y);
            if (c.r != corner.r || c.g != corner.g || c.b != corner.b) ++differing;
        }
    }
    EXPECT_GT(differing, 20);
}

}  // namespace
