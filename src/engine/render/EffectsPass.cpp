/*
 * Turns billboards and line strips into triangles on the CPU and draws them with blending. Draw
 * gathers the quads of all visible lists in one vertex array, while EndList notes which stretch of
 * it needs which shading and texture. The array is then uploaded once and each run becomes one
 * draw call, in the order the lists were given, billboards before lines. Init must have succeeded
 * before Draw is called.
 */
#include "engine/render/EffectsPass.h"

#include <cmath>
#include <cstddef>

#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Effects.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/GlDevice.h"

namespace engine {

namespace {

// The quads are built in world space, so one view-projection matrix serves every list.
constexpr const char* kVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// A soft dot: opaque as its colour at the middle of the quad, clear at the edge of the circle.
// Its opacity falls off as (1 - r^2)^2 for distance r from the middle, which holds as much in
// all as 1 - r and looks alike, without a square root for every pixel.
constexpr const char* kDotFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
    vec2 p = vUv * 2.0 - 1.0;
    float f = clamp(1.0 - dot(p, p), 0.0, 1.0);
    fragColor = vec4(vColor.rgb, vColor.a * f * f);
}
)";

constexpr const char* kTexturedFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
    fragColor = texture(uTexture, vUv) * vColor;
}
)";

constexpr const char* kFlatFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
    fragColor = vColor;
}
)";

Color32 LerpColor(Color32 a, Color32 b, float t) {
    return Color32(Color::Lerp(a, b, t));
}

}  // namespace

bool EffectsPass::Init(std::string& error) {
    // The order must match the Shading values, which index shaders_ here and in Draw.
    const char* fragments[kShadings] = {kDotFragment, kTexturedFragment, kFlatFragment};
    for (int i = 0; i < kShadings; ++i) {
        Shader& shader = shaders_[i];
        if (!shader.program.Build(kVertex, fragments[i], error)) return false;
        shader.viewProjection = shader.program.Uniform("uViewProjection");
    }
    // A sampler's unit is stored in the program, so setting it once is enough; the program must be
    // in use at that moment.
    glUseProgram(shaders_[kTextured].program.id());
    glUniform1i(shaders_[kTextured].program.Uniform("uTexture"), 0);
    geometry_.Create(sizeof(Vertex),
                     {{3, GL_FLOAT, false, offsetof(Vertex, position)},
                      {2, GL_FLOAT, false, offsetof(Vertex, uv)},
                      {4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, color)}},
                     false);
    return true;
}

// Corners bottom-left, top-left, top-right, bottom-right; `a` colours the left edge, `b` the
// right one.
void EffectsPass::AddQuad(const Vector3 corners[4], Color32 a, Color32 b) {
    const Vertex v[4] = {{corners[0], {0, 0}, a},
                         {corners[1], {0, 1}, a},
                         {corners[2], {1, 1}, b},
                         {corners[3], {1, 0}, b}};
    // Two triangles share the diagonal from bottom-left to top-right. Their common corners are
    // repeated because Draw uses no indices, so a quad takes 6 vertices.
    for (int i : {0, 1, 2, 0, 2, 3}) vertices_.push_back(v[i]);
}

// Closes the list whose vertices begin at `first`. Lists are appended back to back, so a matching
// neighbour only needs a larger count: 6 vertices from 0 followed by 12 from 6 become one run of
// 18 from 0.
void EffectsPass::EndList(Shading shading, const Texture* texture, size_t first) {
    const size_t count = vertices_.size() - first;
    if (!runs_.empty() && runs_.back().shading == shading && runs_.back().texture == texture) {
        runs_.back().count += count;
    } else {
        runs_.push_back({shading, texture, first, count});
    }
}

void EffectsPass::Draw(const Camera& camera, const std::vector<const BillboardList*>& billboards,
                       const std::vector<const LineStrip*>& lines, RenderStats& stats) {
    // Everything is rebuilt for each camera, because the quads are turned towards it and its mask
    // picks the layers.
    vertices_.clear();
    runs_.clear();
    const Vector3 right = camera.transform().right();
    const Vector3 up = camera.transform().up();
    const Vector3 forward = camera.transform().forward();
    const auto visible = [&camera](int layer) {
        // The mask keeps the shift within the 32 bits of an int: layer 33 tests bit 1.
        return (camera.cullingMask & (1 << (layer & 31))) != 0;
    };
    for (const BillboardList* list : billboards) {
        if (!visible(list->layer) || list->billboards.empty()) continue;
        const size_t first = vertices_.size();
        for (const Billboard& b : list->billboards) {
            const float angle = b.rotation * Mathf::Deg2Rad;
            const float half = b.size * 0.5f;
            // The camera's right and up, turned by the angle and scaled to half the size, so the
            // quad stays parallel to the view plane. At 90 degrees x lies along up and y along
            // minus right.
            const Vector3 x = (right * std::cos(angle) + up * std::sin(angle)) * half;
            const Vector3 y = (up * std::cos(angle) - right * std::sin(angle)) * half;
            const Vector3 corners[4] = {b.position - x - y, b.position - x + y, b.position + x + y,
                                        b.position + x - y};
            AddQuad(corners, b.color, b.color);
        }
        EndList(list->texture ? kTextured : kDot, list->texture, first);
    }
    for (const LineStrip* line : lines) {
        // One point makes no segment; skipping it also keeps `last`, the divisor below, from being
        // zero.
        if (!visible(line->layer) || line->points.size() < 2) continue;
        const size_t first = vertices_.size();
        const float last = static_cast<float>(line->points.size() - 1);
        for (size_t i = 0; i + 1 < line->points.size(); ++i) {
            const Vector3& p0 = line->points[i];
            const Vector3& p1 = line->points[i + 1];
            // The fractions count points, not length: with 5 points the second segment runs from
            // 0.25 to 0.5 however long it is.
            const float t0 = static_cast<float>(i) / last;
            const float t1 = static_cast<float>(i + 1) / last;
            // At right angles to both the segment and the view direction, so the strip shows its
            // width to the camera.
            const Vector3 side = Vector3::Cross(p1 - p0, forward).normalized();
            const Vector3 s0 = side * (Mathf::Lerp(line->startWidth, line->endWidth, t0) * 0.5f);
            const Vector3 s1 = side * (Mathf::Lerp(line->startWidth, line->endWidth, t1) * 0.5f);
            // The end at p0 takes the place of the quad's left edge, so width and colour both run
            // from t0 to t1 along the segment.
            const Vector3 corners[4] = {p0 - s0, p0 + s0, p1 + s1, p1 - s1};
            AddQuad(corners, LerpColor(line->startColor, line->endColor, t0),
                    LerpColor(line->startColor, line->endColor, t1));
        }
        EndList(kFlat, nullptr, first);
    }
    // Leaves before any GL state is touched.
    if (runs_.empty()) return;

    GlDevice& device = *GlDevice::Current();
    const Matrix4x4 viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
    geometry_.Bind();
    GlVertexArray::StreamVertices(vertices_.data(), vertices_.size() * sizeof(Vertex));
    // A line's quads can face either way, depending on its direction, so culling would drop some
    // of them.
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    // Only switches blending on; the blend function is whichever is already set.
    glEnable(GL_BLEND);
    for (const Run& run : runs_) {
        const Shader& shader = shaders_[run.shading];
        glUseProgram(shader.program.id());
        glUniformMatrix4fv(shader.viewProjection, 1, GL_FALSE, viewProjection.data());
        // Runs without a texture use the dot or flat shading, which sample nothing.
        if (run.texture) device.BindTexture(run.texture);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(run.first), static_cast<GLsizei>(run.count));
        ++stats.drawCalls;
        stats.triangles += static_cast<int64_t>(run.count / 3);
    }
    // Depth writes must come back on, since the mask also blocks a later glClear of the depth
    // buffer.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    GlVertexArray::Unbind();
}

}  // namespace engine
