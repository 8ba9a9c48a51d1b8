// What drawing needs on the open GLES context: the device and the passes' programs and buffers.
// The Display makes it after its back end and drops it before closing the back end. The canvas
// pass is built with it; the 3D passes when first drawn with (LazyPass).
#pragma once

#include <memory>
#include <string>

#include "engine/render/CanvasPass.h"
#include "engine/render/EffectsPass.h"
#include "engine/render/LazyPass.h"
#include "engine/render/ScenePass.h"
#include "engine/render/gl/GlDevice.h"

namespace engine {

struct RenderContext {
    GlDevice device;
    CanvasPass canvas;
    LazyPass<ScenePass> scene{"The 3D scene pass does not build"};
    LazyPass<EffectsPass> effects{"The effects pass does not build"};

    // Null, with `error` set, when the canvas program does not build.
    static std::unique_ptr<RenderContext> Create(std::string& error) {
        auto context = std::make_unique<RenderContext>();
        if (!context->canvas.Init(error)) return nullptr;
        return context;
    }
};

// The context of the open Display, or null.
RenderContext* CurrentRenderContext();

}  // namespace engine
