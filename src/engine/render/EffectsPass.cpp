/*
 * Expands billboards and line strips into one CPU-side vertex array, rebuilt on each draw, plus a
 * list of runs that each name a texture and a slice of that array. Init has to succeed first,
 * since it builds the program and vertex layout that Draw binds. Draw fills both arrays through
 * AddQuad, uploads the vertices once and issues the runs in the order given, billboards before
 * lines. Nothing is sorted by depth, so overlapping quads blend in that order.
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

constexpr const char* kVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aRound;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
out float vRound;
void main() {
    vUv = aUv;
    vColor = aColor;
    vRound = aRound;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// With vRound at 1, alpha is scaled by one minus the distance from the quad's centre, measured so
// that the edge midpoints lie at 1. At uv (0.75, 0.5) r is 0.5 and half the alpha is left; the
// corners, at about 1.41, clamp to zero. With vRound at 0 the factor is 1.
constexpr const char* kFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
in float vRound;
out vec4 fragColor;
void main() {
    vec4 c = texture(uTexture, vUv) * vColor;
    float r = length(vUv * 2.0 - 1.0);
    c.a *= mix(1.0, clamp(1.0 - r, 0.0, 1.0), vRound);
    fragColor = c;
}
)";

Color32 LerpColor(Color32 a, Color32 b, float t) {
    return Color32(Color::Lerp(a, b, t));
}

}  // namespace

bool EffectsPass::Init(std::string& error) {
    if (!program_.Build(kVertex, kFragment, error)) return false;
    viewProjection_ = program_.Uniform("uViewProjection");
    glUseProgram(program_.id());
    // glUniform1i writes to the program in use, so glUseProgram comes first. The program keeps the
    // value, and Draw need not set it again.
    glUniform1i(program_.Uniform("uTexture"), 0);
    // The entries stand in the order of the shader's locations 0 to 3, so a change to Vertex has
    // to be matched both here and in kVertex.
    geometry_.Create(sizeof(Vertex),
                     {{3, GL_FLOAT, false, offsetof(Vertex, position)},
                      {2, GL_FLOAT, false, offsetof(Vertex, uv)},
                      {4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, color)},
                      {1, GL_FLOAT, false, offsetof(Vertex, round)}},
                     false);
    return true;
}

// Corners bottom-left, top-left, top-right, bottom-right; `a` colours the left edge, `b` the
// right one.
void EffectsPass::AddQuad(const Vector3 corners[4], Color32 a, Color32 b, bool round) {
    const float r = round ? 1.0f : 0.0f;
    const Vertex v[4] = {{corners[0], {0, 0}, a, r},
                         {corners[1], {0, 1}, a, r},
                         {corners[2], {1, 1}, b, r},
                         {corners[3], {1, 0}, b, r}};
    // Two triangles share the diagonal from corner 0 to corner 2. There is no index buffer, so a
    // quad takes six vertices.
    for (int i : {0, 1, 2, 0, 2, 3}) vertices_.push_back(v[i]);
}

void EffectsPass::Draw(const Camera& camera, const std::vector<const BillboardList*>& billboards,
                       const std::vector<const LineStrip*>& lines, RenderStats& stats) {
    vertices_.clear();
    runs_.clear();
    const Vector3 right = camera.transform().right();
    const Vector3 up = camera.transform().up();
    const Vector3 forward = camera.transform().forward();
    const auto visible = [&camera](int layer) {
        // The mask keeps the shift within the width of an int: layer 33 tests bit 1.
        return (camera.cullingMask & (1 << (layer & 31))) != 0;
    };
    for (const BillboardList* list : billboards) {
        if (!visible(list->layer) || list->billboards.empty()) continue;
        const size_t first = vertices_.size();
        const bool round = list->texture == nullptr;
        for (const Billboard& b : list->billboards) {
            const float angle = b.rotation * Mathf::Deg2Rad;
            const float half = b.size * 0.5f;
            // Turns the camera's right and up axes by the angle, counter-clockwise on screen: at
            // 90 degrees x points up and y points left.
            const Vector3 x = (right * std::cos(angle) + up * std::sin(angle)) * half;
            const Vector3 y = (up * std::cos(angle) - right * std::sin(angle)) * half;
            const Vector3 corners[4] = {b.position - x - y, b.position - x + y, b.position + x + y,
                                        b.position + x - y};
            AddQuad(corners, b.color, b.color, round);
        }
        // Runs hold indices rather than pointers because vertices_ may reallocate as later lists
        // are added.
        runs_.push_back({list->texture, first, vertices_.size() - first});
    }
    for (const LineStrip* line : lines) {
        if (!visible(line->layer) || line->points.size() < 2) continue;
        const size_t first = vertices_.size();
        // At least 1 after the size check, so the divisions below are defined. With five points it
        // is 4, and segment 1 runs from t 0.25 to 0.5; t follows the point index, not the length.
        const float last = static_cast<float>(line->points.size() - 1);
        for (size_t i = 0; i + 1 < line->points.size(); ++i) {
            const Vector3& p0 = line->points[i];
            const Vector3& p1 = line->points[i + 1];
            const float t0 = static_cast<float>(i) / last;
            const float t1 = static_cast<float>(i + 1) / last;
            // Perpendicular to both the segment and the view direction, so the strip's width lies
            // across the view.
            const Vector3 side = Vector3::Cross(p1 - p0, forward).normalized();
            const Vector3 s0 = side * (Mathf::Lerp(line->startWidth, line->endWidth, t0) * 0.5f);
            const Vector3 s1 = side * (Mathf::Lerp(line->startWidth, line->endWidth, t1) * 0.5f);
            const Vector3 corners[4] = {p0 - s0, p0 + s0, p1 + s1, p1 - s1};
            AddQuad(corners, LerpColor(line->startColor, line->endColor, t0),
                    LerpColor(line->startColor, line->endColor, t1), false);
        }
        runs_.push_back({nullptr, first, vertices_.size() - first});
    }
    // With nothing visible, GL state and the draw count stay untouched.
    if (runs_.empty()) return;

    GlDevice& device = *GlDevice::Current();
    glUseProgram(program_.id());
    const Matrix4x4 viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, viewProjection.data());
    geometry_.Bind();
    GlVertexArray::StreamVertices(vertices_.data(), vertices_.size() * sizeof(Vertex));
    // Billboard corners run clockwise on screen, which GL by default takes for a back face, so
    // culling would drop them.
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    // Quads are still tested against the depth already there, but do not hide one another.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    for (const Run& run : runs_) {
        device.BindTexture(run.texture);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(run.first), static_cast<GLsizei>(run.count));
        ++stats.drawCalls;
    }
    // Depth clears obey this mask too, so leaving it off would make a later clear of the depth
    // buffer do nothing.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    GlVertexArray::Unbind();
}

}  // namespace engine
