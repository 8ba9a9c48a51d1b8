// FrameCopy: copies a finished frame's colour texture into the bound framebuffer (the window's)
// by drawing one screen-filling triangle with a program of ours. A software rasteriser builds a
// fresh program for its own framebuffer blit in every run, which made the blit the dearest step
// of the first frame; a program of ours comes out of the driver's shader cache after the first
// run.
#pragma once

#include <GLES3/gl3.h>

#include <string>

#include "engine/render/gl/GlProgram.h"

namespace engine {

struct GlSurface;

class FrameCopy {
public:
    FrameCopy() = default;
    ~FrameCopy();
    FrameCopy(const FrameCopy&) = delete;
    FrameCopy& operator=(const FrameCopy&) = delete;

    // Builds the program on the current context; false with `error` on failure.
    bool Init(std::string& error);
    // Draws `frame` pixel for pixel into the bottom-left frame-sized corner of the bound
    // framebuffer.
    void Draw(const GlSurface& frame);

private:
    GlProgram program_;
    GLuint vertexArray_ = 0;
};

}  // namespace engine
