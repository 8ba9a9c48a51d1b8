// The graphics device on the current GLES 3.0 context: uploads textures and meshes when their
// revision changes, makes render-target framebuffers, owns the frame's colour targets (the
// surface-sized frame and the lower-resolution scene target) and frees GPU copies when their
// CPU-side owners die. One device exists while a Display is open.
// A frame may instead be the window's own framebuffer (framebuffer 0), which saves making the
// frame target and copying it on a window's first frame.
#pragma once

#include <GLES3/gl3.h>

#include <cstdint>

namespace engine {

class Texture;
class RenderTexture;
class Mesh;

// An offscreen colour (texture) and depth (renderbuffer) surface; with framebuffer 0 and a size,
// the window's framebuffer (colour only).
struct GlSurface {
    GLuint framebuffer = 0;
    GLuint color = 0;
    GLuint depth = 0;
    int width = 0;
    int height = 0;

    void Resize(int w, int h);
    void Release();
};

class GlDevice {
public:
    GlDevice();
    ~GlDevice();
    GlDevice(const GlDevice&) = delete;
    GlDevice& operator=(const GlDevice&) = delete;

    // The open device, or null.
    static GlDevice* Current() { return current_; }

    // Binds the texture's GPU copy (uploaded or refreshed first) to texture unit 0; null binds
    // plain white.
    void BindTexture(const Texture* texture);
    // The mesh's vertex array (position, normal, uv and colour at attributes 0, 1, 7 and 8; index
    // buffer bound), uploaded or refreshed first.
    GLuint MeshArray(const Mesh& mesh);
    // Binds the render target's framebuffer for drawing, making or resizing it first.
    void BindTarget(const RenderTexture& target);

    // The frame at surface size and the scene at render resolution (the frame itself when they
    // match); both are resized to the Screen here. After AllowWindowFrame, a frame that needs no
    // depth and has no separate scene is the window's framebuffer instead.
    void PrepareFrame(bool needsDepth = true);
    // Lets the next PrepareFrame draw into the bound window's framebuffer (see there).
    void AllowWindowFrame() { windowFrame_ = true; }
    GlSurface& frame() { return frame_; }
    GlSurface& scene() { return sceneSeparate() ? scene_ : frame_; }
    bool sceneSeparate() const { return scene_.width > 0; }

private:
    void Upload(const Texture& texture);

    static inline GlDevice* current_ = nullptr;
    uint32_t generation_ = 0;
    GLuint white_ = 0;
    GlSurface frame_;
    GlSurface scene_;
    bool windowFrame_ = false;
};

}  // namespace engine
