// The window back end: an SDL2 window with a GLES 3.0 context. It opens fitted to the display
// (WindowFit) at the size the player chose last, turns mouse, touch and key events into Input
// events (pointer positions in drawable pixels, origin bottom-left), follows resizes into Screen
// and remembers the player's size in the settings, and shows frames by copying the finished frame
// to the window (FrameCopy).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/DisplayBackend.h"
#include "engine/render/FrameCopy.h"

struct SDL_Window;

namespace engine {

class SdlWindow : public DisplayBackend {
public:
    // Null, with `error` set, when SDL's video or the GLES 3.0 context is unavailable.
    static std::unique_ptr<SdlWindow> Create(const std::string& title, int width, int height,
                                             bool vsync, std::string& error);
    ~SdlWindow() override;

    bool PumpEvents() override;
    void Present(const GlSurface& frame) override;

private:
    SdlWindow() = default;
    void UpdateSize();
    // Saves the window's size in the settings when it differs from the saved one.
    void SaveSize();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    // Lives while the context does.
    std::unique_ptr<FrameCopy> copy_;
    // Drawable pixels per window unit.
    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
    int drawableHeight_ = 0;
    // The size in the settings (or opened at), and when the last resize came (0: none pending).
    int savedWidth_ = 0;
    int savedHeight_ = 0;
    uint32_t resizedAt_ = 0;
};

}  // namespace engine
