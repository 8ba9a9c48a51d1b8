/*
 * Keeps the requested size at one pixel or more and gives the GPU target back through the release
 * hook on destruction.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>

#include "engine/render/GpuRelease.h"

namespace engine {

RenderTexture::RenderTexture(int width, int height) {
    SetSize(width, height);
}

RenderTexture::~RenderTexture() {
    if (target_.framebuffer != 0 && GpuRelease::target) GpuRelease::target(target_);
}

void RenderTexture::SetSize(int width, int height) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    Touch();
}

}  // namespace engine
