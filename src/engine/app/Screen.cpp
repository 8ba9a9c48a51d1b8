/*
 * Keeps the render resolution as fractions of the surface, so a later SetSurfaceSize changes
 * renderWidth and renderHeight in proportion.
 */
#include "engine/app/Screen.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Screen::SetResolution(int width, int height, bool fullscreen) {
    fullScreen_ = fullscreen;
    // On a 720 wide surface, 360 gives 0.5 and 1440 is capped at 1. The divisor is at least 1
    // because SetSurfaceSize enforces it.
    renderScaleX_ = std::clamp(static_cast<float>(width) / static_cast<float>(width_), 0.0f, 1.0f);
    renderScaleY_ =
        std::clamp(static_cast<float>(height) / static_cast<float>(height_), 0.0f, 1.0f);
}

// A scale of 0 still renders one pixel.
int Screen::renderWidth() {
    return std::clamp(static_cast<int>(std::lround(renderScaleX_ * static_cast<float>(width_))), 1,
                      width_);
}

int Screen::renderHeight() {
    return std::clamp(static_cast<int>(std::lround(renderScaleY_ * static_cast<float>(height_))), 1,
                      height_);
}

void Screen::SetSurfaceSize(int width, int height) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
}

void Screen::Reset() {
    width_ = 720;
    height_ = 1280;
    dpi_ = 96.0f;
    fullScreen_ = false;
    renderScaleX_ = 1.0f;
    renderScaleY_ = 1.0f;
}

}  // namespace engine
