// The offscreen back end: a GLES 3.0 context on EGL without any surface (Mesa's surfaceless
// platform, falling back to the default display with a small pbuffer), for headless runs and
// tests. Frames stay in the renderer's framebuffer.
#pragma once

#include <memory>
#include <string>

#include "engine/render/DisplayBackend.h"

namespace engine {

class EglOffscreen : public DisplayBackend {
public:
    // Null, with `error` set, when no EGL display or GLES 3.0 context can be made.
    static std::unique_ptr<EglOffscreen> Create(std::string& error);
    ~EglOffscreen() override;

    bool PumpEvents() override { return true; }
    void Present(const GlSurface& frame) override;

private:
    EglOffscreen() = default;
    void* display_ = nullptr;
    void* context_ = nullptr;
    void* surface_ = nullptr;
    GLsync inFlight_ = nullptr;  // the fence of the frame still being rasterised
};

}  // namespace engine
