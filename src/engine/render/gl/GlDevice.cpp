/*
 * Keeps the GPU side of textures, render targets and meshes in step with their CPU owners, and
 * sizes the frame's own surfaces. GPU names live in handles held by those owners, each stamped
 * with the generation of the device that made it. A handle whose stamp differs is dropped without
 * a GL delete, because its names belong to another context. Uploads happen lazily at bind time,
 * when the size or revision has moved on. Owners free their copies through the GpuRelease hooks,
 * installed while a device exists. PrepareFrame decides where the frame and scene are drawn.
 */
#include "engine/render/gl/GlDevice.h"

#include "engine/app/Screen.h"
#include "engine/render/GpuRelease.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"

namespace engine {

namespace {

// Starts at 1, so a default handle (generation 0) matches no device and reads as not yet uploaded.
uint32_t nextGeneration = 1;
uint32_t liveGeneration = 0;

// Leaves the new texture bound to the active unit; null `pixels` allocates storage with undefined
// contents. Setting the minifying filter matters: GL's default expects mipmaps, and with none here
// the texture would be incomplete. Rows of four-byte pixels suit GL's default unpack alignment at
// any width.
GLuint NewTexture(int width, int height, const void* pixels, GLint filter) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return id;
}

void ReleaseTexture(const GpuTextureHandle& handle) {
    if (handle.generation == liveGeneration) glDeleteTextures(1, &handle.id);
}

// The colour texture is not deleted here: it sits in the target's GpuTextureHandle and goes
// through ReleaseTexture.
void ReleaseTarget(const GpuTargetHandle& handle) {
    if (handle.generation != liveGeneration) return;
    glDeleteFramebuffers(1, &handle.framebuffer);
    glDeleteRenderbuffers(1, &handle.depth);
}

void ReleaseMesh(const GpuMeshHandle& handle) {
    if (handle.generation != liveGeneration) return;
    glDeleteVertexArrays(1, &handle.vertexArray);
    glDeleteBuffers(1, &handle.vertexBuffer);
    glDeleteBuffers(1, &handle.indexBuffer);
}

}  // namespace

void GlSurface::Resize(int w, int h) {
    // The framebuffer test matters after a window frame: the surface then has a size but no GL
    // objects, and must still be built at that same size.
    if (w == width && h == height && framebuffer != 0) return;
    Release();
    width = w;
    height = h;
    // The new texture, renderbuffer and framebuffer all stay bound on return, so callers that rely
    // on an earlier binding have to restore it.
    color = NewTexture(w, h, nullptr, GL_LINEAR);
    glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
}

void GlSurface::Release() {
    // Framebuffer 0 stands for the window or for nothing, so there is nothing to delete; in that
    // case width and height keep their values.
    if (framebuffer == 0) return;
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &color);
    glDeleteRenderbuffers(1, &depth);
    *this = {};
}

// Needs a current context, since the white texture is made at once. The hooks are plain functions
// without a device pointer, which is why the generation is also kept in liveGeneration for them to
// compare.
GlDevice::GlDevice() : generation_(nextGeneration++) {
    liveGeneration = generation_;
    current_ = this;
    GpuRelease::texture = &ReleaseTexture;
    GpuRelease::target = &ReleaseTarget;
    GpuRelease::mesh = &ReleaseMesh;
    const uint8_t white[4] = {255, 255, 255, 255};
    white_ = NewTexture(1, 1, white, GL_NEAREST);
}

// The context must still be current. Copies belonging to textures and meshes that outlive the
// device are not deleted here; their handles keep this generation, which the next device does not
// share, so it uploads afresh.
GlDevice::~GlDevice() {
    frame_.Release();
    scene_.Release();
    glDeleteTextures(1, &white_);
    GpuRelease::texture = nullptr;
    GpuRelease::target = nullptr;
    GpuRelease::mesh = nullptr;
    liveGeneration = 0;
    current_ = nullptr;
}

void GlDevice::Upload(const Texture& texture) {
    GpuTextureHandle& gpu = texture.gpu();
    const GLint filter = texture.filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    if (gpu.generation != generation_) gpu = {};
    // glTexSubImage2D cannot change a texture's size, so a resized image gets a new texture. With
    // equal sizes the storage is kept and refilled.
    if (gpu.id != 0 && (gpu.width != texture.width() || gpu.height != texture.height())) {
        ReleaseTexture(gpu);
        gpu = {};
    }
    if (gpu.id == 0) {
        gpu.id = NewTexture(texture.width(), texture.height(), texture.pixels().data(), filter);
        gpu.generation = generation_;
        gpu.width = texture.width();
        gpu.height = texture.height();
    } else {
        glBindTexture(GL_TEXTURE_2D, gpu.id);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture.width(), texture.height(), GL_RGBA,
                        GL_UNSIGNED_BYTE, texture.pixels().data());
    }
    // Set on both paths: a refilled texture still has the sampling state of its last upload, and
    // NewTexture clamps whatever the wrap mode is.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    const GLint wrap = texture.wrapMode == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    gpu.revision = texture.revision();
}

void GlDevice::BindTexture(const Texture* texture) {
    glActiveTexture(GL_TEXTURE0);
    if (!texture || texture->width() == 0 || texture->height() == 0) {
        glBindTexture(GL_TEXTURE_2D, white_);
        return;
    }
    // A render target's pixels come from drawing, so the CPU image is not uploaded for it; what
    // counts is that its framebuffer exists on this device at the current size.
    if (const auto* target = dynamic_cast<const RenderTexture*>(texture)) {
        const GpuTargetHandle& t = target->target();
        const bool ready = t.generation == generation_ && t.width == target->width() &&
                           t.height == target->height();
        if (!ready) {
            // Making the target binds its framebuffer. The caller may be in the middle of drawing
            // elsewhere, so the earlier binding is put back.
            GLint bound = 0;
            glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
            BindTarget(*target);
            glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
        }
        glBindTexture(GL_TEXTURE_2D, target->gpu().id);
        return;
    }
    const GpuTextureHandle& gpu = texture->gpu();
    const bool stale = gpu.generation != generation_ || gpu.revision != texture->revision();
    if (stale) Upload(*texture);
    glBindTexture(GL_TEXTURE_2D, texture->gpu().id);
}

void GlDevice::BindTarget(const RenderTexture& target) {
    GpuTargetHandle& t = target.target();
    GpuTextureHandle& color = target.gpu();
    // Both handles are reset together, as framebuffer and colour texture are made as a pair.
    if (t.generation != generation_) {
        t = {};
        color = {};
    }
    if (t.framebuffer == 0 || t.width != target.width() || t.height != target.height()) {
        if (t.framebuffer != 0) {
            ReleaseTarget(t);
            ReleaseTexture(color);
        }
        // GlSurface has no destructor, so the local can go out of scope after its names are handed
        // over to the two handles, which own them from here on.
        GlSurface surface;
        surface.Resize(target.width(), target.height());
        t = {surface.framebuffer, surface.depth, generation_, surface.width, surface.height};
        color = {surface.color, generation_, target.revision(), surface.width, surface.height};
    }
    glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
}

GLuint GlDevice::MeshArray(const Mesh& mesh) {
    GpuMeshHandle& gpu = mesh.gpu();
    // Clearing the handle also clears the vertex array name, which leads into the creation branch
    // below.
    if (gpu.generation != generation_) gpu = {};
    if (gpu.vertexArray == 0) {
        glGenVertexArrays(1, &gpu.vertexArray);
        glGenBuffers(1, &gpu.vertexBuffer);
        glGenBuffers(1, &gpu.indexBuffer);
        glBindVertexArray(gpu.vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
        // The index buffer binding is recorded in the bound vertex array, so the array has to be
        // bound first.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
        constexpr GLsizei stride = sizeof(MeshVertex);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
        glEnableVertexAttribArray(7);
        glVertexAttribPointer(7, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(MeshVertex, uv)));
        glEnableVertexAttribArray(8);
        // Normalised: a colour byte of 255 reaches the shader as 1.0 and 0 as 0.0.
        glVertexAttribPointer(8, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                              reinterpret_cast<const void*>(offsetof(MeshVertex, color)));
        gpu.generation = generation_;
    }
    // Bound before the refill, because the index upload below goes to whichever index buffer the
    // bound vertex array holds. The vertex buffer binding is not part of that state and is bound
    // explicitly.
    glBindVertexArray(gpu.vertexArray);
    if (gpu.revision != mesh.revision()) {
        glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
        glBufferData(GL_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(MeshVertex)),
                     mesh.vertices.data(), GL_STATIC_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)),
                     mesh.indices.data(), GL_STATIC_DRAW);
        gpu.revision = mesh.revision();
    }
    return gpu.vertexArray;
}

void GlDevice::PrepareFrame(bool needsDepth) {
    const bool intoWindow = windowFrame_ && !needsDepth;
    // The permission lasts for one call, whether or not this frame could use it.
    windowFrame_ = false;
    const int w = Screen::renderWidth();
    const int h = Screen::renderHeight();
    if (intoWindow && w == Screen::width() && h == Screen::height()) {
        frame_.Release();
        scene_.Release();
        // With framebuffer 0, frame_ now describes the window itself. The next call that does not
        // take this path finds no framebuffer and builds the offscreen one.
        frame_.width = w;
        frame_.height = h;
        return;
    }
    frame_.Resize(Screen::width(), Screen::height());
    if (w == frame_.width && h == frame_.height) {
        // Releasing sets the scene's width to 0, which is how sceneSeparate() learns that the
        // scene is drawn straight into the frame. With a 1920x1080 screen and a 1280x720 render
        // size, the other branch keeps a 1280x720 scene beside a 1920x1080 frame.
        scene_.Release();
    } else {
        scene_.Resize(w, h);
    }
}

}  // namespace engine
