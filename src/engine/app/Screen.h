// The screen as game code sees it: the size of the window or offscreen surface in pixels (720 x
// 1280 when nothing is open), its dpi, and the render resolution. SetResolution renders the 3D
// scene at a lower resolution and scales it up to the surface; the canvas stays at surface size,
// so width() and height() keep reporting the surface.
#pragma once

namespace engine {

class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }
    static float dpi() { return dpi_; }
    static bool fullScreen() { return fullScreen_; }

    // Renders the 3D scene at width x height (clamped to 1..surface size) from now on, and keeps
    // that fraction of the surface when it is resized.
    static void SetResolution(int width, int height, bool fullscreen);
    // The size the 3D scene is rendered at.
    static int renderWidth();
    static int renderHeight();

    // For the display back ends and tests: the surface changed size or dpi. Resets nothing else.
    static void SetSurfaceSize(int width, int height);
    static void SetDpi(float dpi) { dpi_ = dpi; }
    // Back to the defaults (720 x 1280 at 96 dpi, full render resolution).
    static void Reset();

private:
    static inline int width_ = 720;
    static inline int height_ = 1280;
    static inline float dpi_ = 96.0f;
    static inline bool fullScreen_ = false;
    static inline float renderScaleX_ = 1.0f;
    static inline float renderScaleY_ = 1.0f;
};

}  // namespace engine
