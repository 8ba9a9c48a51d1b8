/*
 * Draws the frame from a hook in the world's Render phase. Cameras, mesh renderers, lights and
 * shadows stay registered until removed, while canvases, billboards and lines are queued as
 * pointers for one frame and dropped at its end. Render first draws the cameras by depth, then
 * world-space canvases into the scene surface, then copies that surface to the frame if the two
 * are separate, and last draws the screen canvases on top.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/app/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/Light.h"
#include "engine/render/RenderContext.h"

namespace engine {

namespace {

// Clears what the camera's flags ask for; Skybox is treated as SolidColor. glClear ignores the
// viewport but obeys the scissor, so SetViewport must run first, with the scissor test on, to
// confine the clear to the camera's rectangle.
void Clear(const Camera& camera) {
    GLbitfield mask = 0;
    switch (camera.clearFlags) {
        case CameraClearFlags::Skybox:
        case CameraClearFlags::SolidColor: {
            const Color& c = camera.backgroundColor;
            glClearColor(c.r, c.g, c.b, c.a);
            mask = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT;
            break;
        }
        case CameraClearFlags::Depth:
            mask = GL_DEPTH_BUFFER_BIT;
            break;
        case CameraClearFlags::Nothing:
            break;
    }
    if (mask == 0) return;
    // glClear also obeys the depth mask: with depth writes left off by an earlier pass, the old
    // depth would survive.
    glDepthMask(GL_TRUE);
    glClear(mask);
}

// Sets viewport and scissor to the camera's rectangle on a target of the given size.
void SetViewport(const Camera& camera, int width, int height) {
    const Rect& r = camera.rect;
    // Both edges are truncated and the size is taken from their difference, so neighbouring
    // rectangles meet without a gap: on a width of 101, halves split at 0.5 cover 0 to 50 and 50
    // to 101.
    const auto x0 = static_cast<GLint>(Mathf::Clamp01(r.xMin()) * static_cast<float>(width));
    const auto y0 = static_cast<GLint>(Mathf::Clamp01(r.yMin()) * static_cast<float>(height));
    const auto x1 = static_cast<GLint>(Mathf::Clamp01(r.xMax()) * static_cast<float>(width));
    const auto y1 = static_cast<GLint>(Mathf::Clamp01(r.yMax()) * static_cast<float>(height));
    glViewport(x0, y0, x1 - x0, y1 - y0);
    glScissor(x0, y0, x1 - x0, y1 - y0);
}

}  // namespace

Renderer::Renderer() : world_(World::Current()) {
    // The hook captures `this`, so the destructor has to remove it before the object goes away.
    hook_ = world_.AddHook(FramePhase::Render, [this] { Render(); });
}

Renderer::~Renderer() {
    world_.RemoveHook(hook_);
}

bool Renderer::available() const {
    return Display::isOpen();
}

// Only the address is kept, so the list must stay alive and in place until Render has run. The
// same holds for billboards and lines. With no display open the submission is ignored.
void Renderer::SubmitCanvas(const DrawList2D& list) {
    if (available()) canvases_.push_back(&list);
}

void Renderer::SubmitBillboards(const BillboardList& list) {
    if (available()) billboards_.push_back(&list);
}

void Renderer::SubmitLine(const LineStrip& line) {
    if (available()) lines_.push_back(&line);
}

template <class T>
void Renderer::Erase(std::vector<T*>& list, T* item) {
    // Keeps the order of the remaining items, which decides the light used and the order of
    // cameras with equal depth. An item not in the list changes nothing.
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

void Renderer::Add(Camera& camera) {
    cameras_.push_back(&camera);
}
void Renderer::Remove(Camera& camera) {
    Erase(cameras_, &camera);
}
void Renderer::Add(MeshRenderer& renderer) {
    renderers_.Add(renderer);
}
void Renderer::Remove(MeshRenderer& renderer) {
    renderers_.Remove(renderer);
}
void Renderer::Add(Light& light) {
    lights_.push_back(&light);
}
void Renderer::Remove(Light& light) {
    Erase(lights_, &light);
}
void Renderer::Add(BlobShadow& shadow) {
    shadows_.Add(shadow);
}
void Renderer::Remove(BlobShadow& shadow) {
    shadows_.Remove(shadow);
}

// The camera whose view world-space canvases use: the main one if it draws to the screen, else the
// first registered one that does, else null.
Camera* Renderer::canvasCamera() const {
    if (Camera* main = Camera::main(); main && !main->targetTexture) return main;
    for (Camera* camera : cameras_) {
        if (!camera->targetTexture) return camera;
    }
    return nullptr;
}

void Renderer::Render() {
    RenderContext* context = CurrentRenderContext();
    if (!context) {
        // The queues are emptied even when nothing can be drawn; otherwise they would grow and
        // keep pointers past their frame.
        canvases_.clear();
        billboards_.clear();
        lines_.clear();
        return;
    }
    stats_ = {};
    GlDevice& device = context->device;
    // Only the 3D and effects passes test depth; the canvases draw in order.
    const bool needsDepth = !renderers_.items().empty() || !shadows_.items().empty() ||
                            !billboards_.empty() || !lines_.empty();
    device.PrepareFrame(needsDepth);
    GlSurface& scene = device.scene();
    // Only the light registered first is used; with none, the scene pass receives null.
    const Light* light = lights_.empty() ? nullptr : lights_.front();

    // A copy is sorted so that cameras_ keeps its registration order, which canvasCamera searches.
    // The stable sort draws cameras of equal depth in that order.
    drawOrder_ = cameras_;
    std::stable_sort(drawOrder_.begin(), drawOrder_.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    bool screenDrawn = false;
    glEnable(GL_SCISSOR_TEST);
    for (Camera* camera : drawOrder_) {
        if (camera->targetTexture) {
            device.BindTarget(*camera->targetTexture);
            SetViewport(*camera, camera->targetTexture->width(), camera->targetTexture->height());
        } else {
            // Done once, before the first screen camera, so later cameras keep what earlier ones
            // drew. The scissor is widened first because it may still hold the rectangle of a
            // camera that drew into a texture.
            if (!screenDrawn) {
                // Whatever no camera covers shows black, as on a fresh frame.
                glBindFramebuffer(GL_FRAMEBUFFER, scene.framebuffer);
                glScissor(0, 0, scene.width, scene.height);
                glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
                glDepthMask(GL_TRUE);
                glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
                screenDrawn = true;
            }
            glBindFramebuffer(GL_FRAMEBUFFER, scene.framebuffer);
            SetViewport(*camera, scene.width, scene.height);
        }
        Clear(*camera);
        // A pass with nothing to draw is not built yet (the loading screen has no 3D).
        if (!renderers_.items().empty() || !shadows_.items().empty()) {
            if (ScenePass* pass = context->scene.Get()) {
                pass->Draw(*camera, renderers_.items(), shadows_.items(), light, stats_);
            }
        }
        if (!billboards_.empty() || !lines_.empty()) {
            if (EffectsPass* pass = context->effects.Get()) {
                pass->Draw(*camera, billboards_, lines_, stats_);
            }
        }
    }
    // The scissor would also clip the canvases and the blit below, so it goes off here.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, scene.framebuffer);
    if (!screenDrawn) {
        glViewport(0, 0, scene.width, scene.height);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }

    // Canvases with equal sortingOrder keep the order they were submitted in.
    std::stable_sort(
        canvases_.begin(), canvases_.end(),
        [](const DrawList2D* a, const DrawList2D* b) { return a->sortingOrder < b->sortingOrder; });
    if (Camera* camera = canvasCamera()) {
        // The loop above leaves the viewport of whichever camera came last, so it is set again for
        // this one.
        SetViewport(*camera, scene.width, scene.height);
        const Matrix4x4 viewProjection = camera->projectionMatrix() * camera->worldToCameraMatrix();
        for (const DrawList2D* list : canvases_) {
            if (list->worldSpace) context->canvas.Draw(*list, viewProjection, stats_);
        }
    }

    GlSurface& frame = device.frame();
    if (device.sceneSeparate()) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, scene.framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, frame.framebuffer);
        // Linear filtering scales the scene when the sizes differ. Only colour is copied, as GL
        // allows a depth blit with nearest filtering only.
        glBlitFramebuffer(0, 0, scene.width, scene.height, 0, 0, frame.width, frame.height,
                          GL_COLOR_BUFFER_BIT, GL_LINEAR);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, frame.framebuffer);
    glViewport(0, 0, frame.width, frame.height);
    // One unit is one pixel with the origin at the bottom left: on a 1280 x 720 frame, (640, 360)
    // is the centre. Drawn after the blit, these canvases keep the frame's full resolution.
    const Matrix4x4 pixels = Matrix4x4::Ortho(0.0f, static_cast<float>(frame.width), 0.0f,
                                              static_cast<float>(frame.height), -1.0f, 1.0f);
    for (const DrawList2D* list : canvases_) {
        if (!list->worldSpace) context->canvas.Draw(*list, pixels, stats_);
    }
    stats_.canvases = static_cast<int>(canvases_.size());
    canvases_.clear();
    billboards_.clear();
    lines_.clear();
    Display::MarkFrameDrawn();
}

}  // namespace engine
