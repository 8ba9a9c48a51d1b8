// The opening size of the desktop window: the largest 9:16 size that fits the display's usable
// area (never above the design size), or the player's last size kept within that area.
#include <gtest/gtest.h>

#include <optional>

#include "engine/render/WindowFit.h"

namespace {

using engine::FitWindow;
using engine::WindowSize;

TEST(WindowFitTest, TheWindowTakesTheLargestDesignShapeThatFitsOrThePlayersSize) {
    const WindowSize design{720, 1280};
    struct Case {
        const char* what;
        WindowSize usable;
        std::optional<WindowSize> remembered;
        WindowSize expected;
    };
    const Case cases[] = {
        {"a tall display holds the design size", {1080, 1920}, std::nullopt, {720, 1280}},
        {"a 1080p desktop less a panel", {1920, 1053}, std::nullopt, {592, 1053}},
        {"a 720p desktop", {1280, 720}, std::nullopt, {405, 720}},
        {"a narrow area limits the width", {450, 1400}, std::nullopt, {450, 800}},
        {"no usable area reported", {0, 0}, std::nullopt, {720, 1280}},
        {"the player's size is kept", {1920, 1080}, WindowSize{500, 700}, {500, 700}},
        {"the player's size is kept on the screen", {1280, 720}, WindowSize{900, 1600}, {900, 720}},
        {"a size of nothing is no size", {1280, 720}, WindowSize{0, 700}, {405, 720}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FitWindow(design, c.usable, c.remembered), c.expected);
    }
}

}  // namespace
