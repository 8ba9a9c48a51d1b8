// What drawing needs on the open GLES context: the device and the passes' programs and buffers.
// The Display makes it after its back end and drops it before closing the back end.
#pragma once

#include <memory>
#include <string>

#include "engine/render/CanvasPass.h"
#include "engine/render/EffectsPass.h"
#include "engine/render/ScenePass.h"
#include "engine/render/gl/GlDevice.h"

namespace engine {

struct RenderContext {
    GlDevice device;
    ScenePass scene;
    CanvasPass canvas;
    EffectsPass effects;

    // Null, with `error` set, when the programs do not build.
    static std::unique_ptr<RenderContext> Create(std::string& error) {
        auto context = std::make_unique<RenderContext>();
        if (!context->scene.Init(error) || !context->canvas.Init(error) ||
            !context->effects.Init(error)) {
            return nullptr;
        }
        return context;
    }
};

// The context of the open Display, or null.
RenderContext* CurrentRenderContext();

}  // namespace engine
