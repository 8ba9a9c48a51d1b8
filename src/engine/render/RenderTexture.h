// Render targets: a colour and depth surface that lives only on the GPU. A camera whose
// targetTexture is set draws into it, and a RawImage shows it in the UI (the 3D previews that
// windows embed). It samples like any texture; its CPU pixels stay empty.
#pragma once

#include <cstdint>

#include "engine/render/Texture.h"

namespace engine {

// The framebuffer and depth buffer of a render target, owned by the graphics device.
struct GpuTargetHandle {
    uint32_t framebuffer = 0;
    uint32_t depth = 0;
    uint32_t generation = 0;
    int width = 0;
    int height = 0;
};

class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height);
    ~RenderTexture() override;

    // Changes the surface size; the GPU surface is remade before the next draw into it.
    void SetSize(int width, int height);

    // For the graphics device only.
    GpuTargetHandle& target() const { return target_; }

private:
    mutable GpuTargetHandle target_;
};

}  // namespace engine
