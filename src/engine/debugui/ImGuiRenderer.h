// ImGuiRenderer: draws Dear ImGui's draw data on the open GLES 3.0 context into the bound
// framebuffer: one program, one vertex and one index buffer refilled per draw list, the scissor
// set per command, textures named by the commands as engine Textures (bound through the device).
#pragma once

#include <imgui.h>

#include <string>

#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlVertexArray.h"

namespace engine {

class ImGuiRenderer {
public:
    bool Init(std::string& error);
    // Draws `data` into the bound framebuffer of framebufferHeight pixels; display coordinates
    // are framebuffer pixels with the origin at the top-left.
    void Draw(const ImDrawData& data, int framebufferHeight);

private:
    GlProgram program_;
    GLint projection_ = -1;
    GlVertexArray geometry_;
};

}  // namespace engine
