/*
 * Uploads a whole draw list once, then draws index ranges from it, one per command and in list
 * order, so later quads cover earlier ones. Init must succeed before Draw, since it builds the
 * program, looks up the uniforms and lays out the vertex format. Draw sets the GL state it needs
 * and switches scissor, blending and the depth-write lock back afterwards; depth testing and
 * culling stay off.
 */
#include "engine/render/CanvasPass.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/render/DrawList2D.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/GlDevice.h"
#include "engine/render/gl/Shader2D.h"

namespace engine {

namespace {

// uSaturation mixes between the tinted colour's grey value (0) and the colour itself (1); alpha is
// untouched.
constexpr const char* kFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D uTexture;
uniform float uSaturation;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
    vec4 c = texture(uTexture, vUv) * vColor;
    float grey = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    fragColor = vec4(mix(vec3(grey), c.rgb, uSaturation), c.a);
}
)";

}  // namespace

bool CanvasPass::Init(std::string& error) {
    if (!program_.Build(kVertex2DShader, kFragment, error)) return false;
    matrix_ = program_.Uniform("uMatrix");
    saturation_ = program_.Uniform("uSaturation");
    // glUniform1i writes to the program in use, so the program must be bound first.
    glUseProgram(program_.id());
    glUniform1i(program_.Uniform("uTexture"), 0);
    geometry_.Create(sizeof(Vertex2D),
                     {{2, GL_FLOAT, false, offsetof(Vertex2D, position)},
                      {2, GL_FLOAT, false, offsetof(Vertex2D, uv)},
                      {4, GL_UNSIGNED_BYTE, true, offsetof(Vertex2D, color)}},
                     true);
    return true;
}

void CanvasPass::Draw(const DrawList2D& list, const Matrix4x4& projection, RenderStats& stats) {
    if (list.empty()) return;
    GlDevice& device = *GlDevice::Current();
    glUseProgram(program_.id());
    const Matrix4x4 matrix = projection * list.transform;
    glUniformMatrix4fv(matrix_, 1, GL_FALSE, matrix.data());
    // The stream calls name no object, so the geometry must be bound before them.
    geometry_.Bind();
    GlVertexArray::StreamVertices(list.vertices().data(),
                                  list.vertices().size() * sizeof(Vertex2D));
    GlVertexArray::StreamIndices(list.indices().data(), list.indices().size() * sizeof(uint32_t));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that drawing over an opaque target keeps it opaque: 0.5 over 1
    // gives 0.5 + 0.5 = 1, where GL_SRC_ALPHA would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const DrawCommand2D& command : list.commands()) {
        // A world-space list's clip is not in framebuffer pixels, so the scissor cannot apply it.
        const bool scissor = command.clipped && !list.worldSpace;
        if (scissor) {
            const Rect& c = command.clip;
            // Rounds outwards so partly covered pixels stay: 10.4 to 20.2 becomes 10 to 21. An
            // inverted clip becomes empty, as glScissor rejects negative sizes.
            const auto x0 = static_cast<GLint>(std::floor(c.xMin()));
            const auto y0 = static_cast<GLint>(std::floor(c.yMin()));
            const auto x1 = static_cast<GLint>(std::ceil(c.xMax()));
            const auto y1 = static_cast<GLint>(std::ceil(c.yMax()));
            glEnable(GL_SCISSOR_TEST);
            glScissor(x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        device.BindTexture(command.texture);
        glUniform1f(saturation_, command.saturation);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(command.firstIndex * sizeof(uint32_t)));
        ++stats.drawCalls;
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    GlVertexArray::Unbind();
}

}  // namespace engine
