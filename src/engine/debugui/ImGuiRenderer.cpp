/*
 * Turns one frame of ImGui draw lists into GL calls. Init has to succeed before Draw, because it
 * builds the program and vertex layout that Draw binds. Draw sets the blend, depth, cull and
 * scissor state it needs, streams the vertices and indices of a list into the buffers, then issues
 * an indexed draw per command that has a visible area. It ends with scissor and blending off and
 * depth writes on, while depth test and culling stay disabled.
 */
#include "engine/debugui/ImGuiRenderer.h"

#include <cmath>
#include <cstddef>

#include "engine/math/Matrix4x4.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/GlDevice.h"
#include "engine/render/gl/Shader2D.h"

namespace engine {

namespace {

constexpr const char* kFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
    fragColor = texture(uTexture, vUv) * vColor;
}
)";

// ImDrawIdx is 16 or 32 bits wide depending on how ImGui is configured, so the GL type follows its
// size.
constexpr GLenum kIndexType = sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;

}  // namespace

bool ImGuiRenderer::Init(std::string& error) {
    if (!program_.Build(kVertex2DShader, kFragment, error)) return false;
    projection_ = program_.Uniform("uMatrix");
    glUseProgram(program_.id());
    // glUniform1i acts on the program in use, so glUseProgram has to come first.
    glUniform1i(program_.Uniform("uTexture"), 0);
    geometry_.Create(sizeof(ImDrawVert),
                     {{2, GL_FLOAT, false, offsetof(ImDrawVert, pos)},
                      {2, GL_FLOAT, false, offsetof(ImDrawVert, uv)},
                      {4, GL_UNSIGNED_BYTE, true, offsetof(ImDrawVert, col)}},
                     true);
    return true;
}

void ImGuiRenderer::Draw(const ImDrawData& data, int framebufferHeight) {
    if (data.TotalIdxCount == 0) return;
    GlDevice& device = *GlDevice::Current();
    const ImVec2 origin = data.DisplayPos;
    // Bottom and top are swapped to make y grow downwards: with origin 0 and a height of 600, y =
    // 0 lands on the top edge and y = 600 on the bottom.
    const Matrix4x4 projection =
        Matrix4x4::Ortho(origin.x, origin.x + data.DisplaySize.x, origin.y + data.DisplaySize.y,
                         origin.y, -1.0f, 1.0f);
    glUseProgram(program_.id());
    glUniformMatrix4fv(projection_, 1, GL_FALSE, projection.data());
    geometry_.Bind();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    // Alpha takes a source factor of one so coverage adds up: 0.5 over 0.5 gives 0.75, where
    // GL_SRC_ALPHA would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    for (int n = 0; n < data.CmdListsCount; ++n) {
        const ImDrawList& list = *data.CmdLists[n];
        GlVertexArray::StreamVertices(
            list.VtxBuffer.Data, static_cast<size_t>(list.VtxBuffer.Size) * sizeof(ImDrawVert));
        GlVertexArray::StreamIndices(list.IdxBuffer.Data,
                                     static_cast<size_t>(list.IdxBuffer.Size) * sizeof(ImDrawIdx));
        for (const ImDrawCmd& command : list.CmdBuffer) {
            // Rounding outwards keeps partly covered pixels: x from 10.4 to 20.2 becomes 10 to 21,
            // a scissor 11 wide.
            const float x0 = std::floor(command.ClipRect.x - origin.x);
            const float y0 = std::floor(command.ClipRect.y - origin.y);
            const float x1 = std::ceil(command.ClipRect.z - origin.x);
            const float y1 = std::ceil(command.ClipRect.w - origin.y);
            // glScissor rejects a negative width or height, so inverted rectangles must be skipped
            // before it.
            if (x1 <= x0 || y1 <= y0 || command.ElemCount == 0) continue;
            // The scissor counts rows from the bottom of the framebuffer.
            glScissor(static_cast<GLint>(x0), framebufferHeight - static_cast<GLint>(y1),
                      static_cast<GLsizei>(x1 - x0), static_cast<GLsizei>(y1 - y0));
            device.BindTexture(static_cast<const Texture*>(command.GetTexID()));
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.ElemCount), kIndexType,
                           reinterpret_cast<const void*>(command.IdxOffset * sizeof(ImDrawIdx)));
        }
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    GlVertexArray::Unbind();
}

}  // namespace engine
