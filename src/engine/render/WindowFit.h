// WindowFit: the size a desktop window opens at. The size the player chose last is kept, within
// the display's usable area; without one, the window takes the largest size of the design's shape
// that fits the usable area, never larger than the design size.
#pragma once

#include <optional>

namespace engine {

struct WindowSize {
    int width = 0;
    int height = 0;
    bool operator==(const WindowSize&) const = default;
};

// `design` is the full size (and shape) of the game's view; `usable` the display's area left by
// panels and docks; `remembered` the size the player last gave the window, if any.
WindowSize FitWindow(WindowSize design, WindowSize usable, std::optional<WindowSize> remembered);

}  // namespace engine
