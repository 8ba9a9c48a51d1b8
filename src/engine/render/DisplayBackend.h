// A display back end: it makes a GLES 3.0 context current, takes window events, and shows the
// finished frame.
#pragma once

#include <GLES3/gl3.h>

namespace engine {

struct GlSurface;

class DisplayBackend {
public:
    virtual ~DisplayBackend() = default;
    // False once the user asked to close the window.
    virtual bool PumpEvents() = 0;
    // Shows the finished frame.
    virtual void Present(const GlSurface& frame) = 0;
};

}  // namespace engine
