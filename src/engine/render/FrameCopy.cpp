/*
 * Draws a frame's colour texture over the viewport with a three-vertex triangle computed in the
 * shader. Init must succeed before Draw, which sets the state it depends on and leaves blending
 * and the tests off.
 */
#include "engine/render/FrameCopy.h"

#include "engine/render/gl/GlDevice.h"

namespace engine {

namespace {

// The triangle (-1,-1), (3,-1), (-1,3) covers the whole viewport; it needs no vertex buffer.
constexpr const char* kVertex = R"(#version 300 es
void main() {
    vec2 corner = vec2(float((gl_VertexID & 1) << 2), float((gl_VertexID & 2) << 1));
    gl_Position = vec4(corner - 1.0, 0.0, 1.0);
}
)";

// Fragment centres such as (0.5, 0.5) truncate to texel (0, 0), so texels are copied unfiltered;
// this needs the viewport to start at the origin.
constexpr const char* kFragment = R"(#version 300 es
precision mediump float;
uniform mediump sampler2D uFrame;
out vec4 fragColor;
void main() {
    fragColor = texelFetch(uFrame, ivec2(gl_FragCoord.xy), 0);
}
)";

}  // namespace

FrameCopy::~FrameCopy() {
    if (vertexArray_ != 0) glDeleteVertexArrays(1, &vertexArray_);
}

bool FrameCopy::Init(std::string& error) {
    if (!program_.Build(kVertex, kFragment, error)) return false;
    glUseProgram(program_.id());
    // The sampler's unit is kept in the program, so setting it once is enough.
    glUniform1i(program_.Uniform("uFrame"), 0);
    glGenVertexArrays(1, &vertexArray_);
    return true;
}

void FrameCopy::Draw(const GlSurface& frame) {
    glViewport(0, 0, frame.width, frame.height);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glUseProgram(program_.id());
    glBindVertexArray(vertexArray_);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, frame.color);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

}  // namespace engine
