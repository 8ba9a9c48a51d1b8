#include "engine/render/WindowFit.h"

#include <algorithm>

namespace engine {

WindowSize FitWindow(WindowSize design, WindowSize usable, std::optional<WindowSize> remembered) {
    // A display that reports no usable area leaves the size as it is.
    const WindowSize room{usable.width > 0 ? usable.width : design.width,
                          usable.height > 0 ? usable.height : design.height};
    if (remembered && remembered->width > 0 && remembered->height > 0) {
        return {std::min(remembered->width, room.width), std::min(remembered->height, room.height)};
    }
    // Scaled in whole pixels by cross-multiplying, so 9:16 stays 9:16 without rounding drift.
    if (static_cast<long long>(room.width) * design.height <
        static_cast<long long>(room.height) * design.width) {
        const int width = std::min(room.width, design.width);
        return {width, std::max(1, static_cast<int>(static_cast<long long>(width) * design.height /
                                                    design.width))};
    }
    const int height = std::min(room.height, design.height);
    return {std::max(
                1, static_cast<int>(static_cast<long long>(height) * design.width / design.height)),
            height};
}

}  // namespace engine
