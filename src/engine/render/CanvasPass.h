// The 2D pass: draws canvas draw lists as alpha-blended, textured triangles, one draw call per
// command, clipping screen-space commands with the scissor.
#pragma once

#include <string>

#include "engine/math/Matrix4x4.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlVertexArray.h"

namespace engine {

class DrawList2D;
struct RenderStats;

class CanvasPass {
public:
    bool Init(std::string& error);
    // Draws the list into the bound framebuffer; `projection` maps its space (canvas pixels, or
    // the world for world-space lists) to clip space. Clips of screen-space lists are in pixels
    // of the bound framebuffer.
    void Draw(const DrawList2D& list, const Matrix4x4& projection, RenderStats& stats);

private:
    GlProgram program_;
    GLint matrix_ = -1;
    GLint saturation_ = -1;
    GlVertexArray geometry_;
};

}  // namespace engine
