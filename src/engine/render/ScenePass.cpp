/*
 * Draws one camera's view in three steps that depend on each other's order. Gather filters the
 * renderers into items_ and instances_, sorts the items, then uploads the instances in sorted
 * order, so an item's index is also its place in the instance buffer. DrawRuns relies on that to
 * draw a range of items as instanced batches, first the opaque range and, after DrawShadows, the
 * transparent one. Init must have succeeded on the current context before Draw. The vectors are
 * cleared and refilled on each Draw, which keeps their capacity between frames.
 */
#include "engine/render/ScenePass.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/GlDevice.h"

namespace engine {

namespace {

// Lighting is per vertex: the fragment work, which dominates on a software rasteriser, stays a
// single colour output.
constexpr const char* kLitVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aModel0;
layout(location = 3) in vec4 aModel1;
layout(location = 4) in vec4 aModel2;
layout(location = 5) in vec4 aModel3;
layout(location = 6) in vec4 aColor;
layout(location = 8) in vec4 aVertexColor;
layout(location = 9) in float aIntensity;
uniform mat4 uViewProjection;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform float uLit;
out vec4 vColor;
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    // The inverse transpose of a rotation-and-scale matrix is the matrix over the squared scale.
    vec3 scale2 = vec3(dot(aModel0.xyz, aModel0.xyz), dot(aModel1.xyz, aModel1.xyz),
                       dot(aModel2.xyz, aModel2.xyz));
    vec3 n = normalize(mat3(model) * (aNormal / scale2));
    vec3 light = uAmbient + uLightColor * max(dot(n, uLightDirection), 0.0);
    vec4 color = aColor * aVertexColor;
    vec3 shaded = color.rgb * mix(vec3(1.0), light, uLit);
    // The flash whitens the shaded colour: intensity k goes k / (1 + k) of the way to white.
    vColor = vec4(mix(shaded, vec3(1.0), aIntensity / (1.0 + aIntensity)), color.a);
    gl_Position = uViewProjection * (model * vec4(aPosition, 1.0));
}
)";

constexpr const char* kColorFragment = R"(#version 300 es
precision mediump float;
in vec4 vColor;
out vec4 fragColor;
void main() {
    fragColor = vColor;
}
)";

// The quad lies flat in the world's xz plane whatever the camera's angle: a corner (-1, 1) of a
// disc at (5, 0, 3) with radius 2 lands at (3, 0, 5).
constexpr const char* kDiscVertex = R"(#version 300 es
layout(location = 0) in vec2 aCorner;
layout(location = 2) in vec4 aDisc;
layout(location = 3) in vec4 aOpacity;
uniform mat4 uViewProjection;
out vec2 vLocal;
out float vOpacity;
void main() {
    vLocal = aCorner;
    vOpacity = aOpacity.x;
    vec3 p = aDisc.xyz + vec3(aCorner.x, 0.0, aCorner.y) * aDisc.w;
    gl_Position = uViewProjection * vec4(p, 1.0);
}
)";

// Opacity falls with the square of 1 - r²: full at the centre, 0.5625 of it at half the radius,
// nothing at the rim. The quad's corners have r² = 2, which the clamp turns to 0, so the square
// never shows.
constexpr const char* kDiscFragment = R"(#version 300 es
precision mediump float;
in vec2 vLocal;
in float vOpacity;
out vec4 fragColor;
void main() {
    float edge = clamp(1.0 - dot(vLocal, vLocal), 0.0, 1.0);
    fragColor = vec4(0.0, 0.0, 0.0, vOpacity * edge * edge);
}
)";

// The per-instance flash intensity, after the model matrix (2 to 5) and colour (6).
constexpr GLuint kIntensityAttribute = 9;

// The six clip planes in world space, with normals pointing inwards, for testing bounding spheres
// without transforming them to clip space.
struct FrustumPlanes {
    Vector4 planes[6];

    // A point is inside when -w <= x <= w in clip space, and likewise for y and z. As x is row 0
    // times the point and w is row 3 times it, the left bound becomes (r3 + r0) · p >= 0 and the
    // right one (r3 - r0) · p >= 0.
    explicit FrustumPlanes(const Matrix4x4& m) {
        const Vector4 r0 = m.GetRow(0);
        const Vector4 r1 = m.GetRow(1);
        const Vector4 r2 = m.GetRow(2);
        const Vector4 r3 = m.GetRow(3);
        const Vector4 all[6] = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
        for (int i = 0; i < 6; ++i) {
            const float length = Vector3(all[i].x, all[i].y, all[i].z).magnitude();
            // Dividing by the normal's length turns the plane equation into a distance in world
            // units, which Sees needs to compare with a radius. A plane without a normal is kept
            // as it is to avoid dividing by zero.
            planes[i] = length > 0.0f ? all[i] / length : all[i];
        }
    }

    // Rejects a sphere only when it lies wholly behind one plane: with radius 2, a signed distance
    // of -1.5 is kept and -2.5 is dropped. A sphere just outside a corner of the frustum can still
    // pass, which costs a draw but never hides anything visible.
    bool Sees(const Vector3& centre, float radius) const {
        for (const Vector4& p : planes) {
            if (p.x * centre.x + p.y * centre.y + p.z * centre.z + p.w < -radius) return false;
        }
        return true;
    }
};

// A mesh's coarse level is drawn where its error spans fewer pixels of the target than this: a
// unit seen by the battle camera is drawn coarse (coarser still where it is seen smaller), one
// seen close up keeps its full mesh.
constexpr float kCoarseErrorPixels = 4.0f;

// Pixels of the target per world unit at a point, from the view-projection.
struct PixelScale {
    Vector4 depthRow;
    float atUnitDepth;

    // The length of the second row is how far clip y moves per world unit. Clip space spans two
    // units over the target's height, hence the half: a length of 2 on a target 1000 pixels high
    // gives 1000 pixels per unit at w = 1, and 100 at w = 10.
    PixelScale(const Matrix4x4& viewProjection, float targetHeight)
        : depthRow(viewProjection.GetRow(3)) {
        const Vector4 up = viewProjection.GetRow(1);
        atUnitDepth = Vector3(up.x, up.y, up.z).magnitude() * targetHeight * 0.5f;
    }

    // Infinite at or behind the eye.
    float At(const Vector3& p) const {
        const float w = depthRow.x * p.x + depthRow.y * p.y + depthRow.z * p.z + depthRow.w;
        return w > 0.0f ? atUnitDepth / w : std::numeric_limits<float>::infinity();
    }
};

// The longest of the three axis columns, so that a bounding radius multiplied by it still encloses
// a mesh scaled unevenly: scales of 1, 3 and 2 give 3. Squared lengths are compared so that only
// one root is taken.
float MaxScale(const Matrix4x4& m) {
    const auto column = [&m](int c) { return Vector3(m(0, c), m(1, c), m(2, c)).sqrMagnitude(); };
    return std::sqrt(std::max({column(0), column(1), column(2)}));
}

}  // namespace

// Init generates the buffers only after both programs have built, so a zero instanceBuffer_ means
// there is nothing to delete. Otherwise the context that owns these objects must still be current
// here.
ScenePass::~ScenePass() {
    if (instanceBuffer_ == 0) return;
    glDeleteBuffers(1, &instanceBuffer_);
    glDeleteBuffers(1, &discBuffer_);
    glDeleteBuffers(1, &discCorners_);
    glDeleteVertexArrays(1, &discArray_);
}

// Returns before any buffer is generated if a program fails to build, which is the state the
// destructor tests for. Uniform locations are looked up once here and reused by each draw.
bool ScenePass::Init(std::string& error) {
    if (!lit_.Build(kLitVertex, kColorFragment, error)) return false;
    if (!shadow_.Build(kDiscVertex, kDiscFragment, error)) return false;
    litViewProjection_ = lit_.Uniform("uViewProjection");
    litLightDirection_ = lit_.Uniform("uLightDirection");
    litLightColor_ = lit_.Uniform("uLightColor");
    litAmbient_ = lit_.Uniform("uAmbient");
    litLit_ = lit_.Uniform("uLit");
    shadowViewProjection_ = shadow_.Uniform("uViewProjection");

    glGenBuffers(1, &instanceBuffer_);
    glGenBuffers(1, &discBuffer_);
    glGenBuffers(1, &discCorners_);
    glGenVertexArrays(1, &discArray_);
    glBindVertexArray(discArray_);
    // Ordered for a four-vertex triangle strip: the first three corners make one triangle, the
    // last three the other.
    const float corners[8] = {-1.0f, -1.0f, -1.0f, 1.0f, 1.0f, -1.0f, 1.0f, 1.0f};
    glBindBuffer(GL_ARRAY_BUFFER, discCorners_);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    // glVertexAttribPointer records the buffer bound at the time of the call, so discBuffer_ has
    // to be bound before the per-instance attributes are set and after the corners are done.
    // DrawShadows then only refills the buffer and binds the array.
    glBindBuffer(GL_ARRAY_BUFFER, discBuffer_);
    // Attribute 2 reads position and radius at byte 0 of a Disc, attribute 3 the opacity at byte
    // 16. The divisor of 1 advances them once per disc instead of once per corner, so the layout
    // of Disc must match these offsets.
    for (GLuint a = 2; a <= 3; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribPointer(a, 4, GL_FLOAT, GL_FALSE, sizeof(Disc),
                              reinterpret_cast<const void*>((a - 2) * 4 * sizeof(float)));
        glVertexAttribDivisor(a, 1);
    }
    glBindVertexArray(0);
    return true;
}

// Fills items_ and the instance buffer for one camera. Cheap rejections come first, and culling
// uses the full mesh's bounds because the level is chosen only afterwards.
void ScenePass::Gather(const Camera& camera, const Matrix4x4& viewProjection,
                       std::span<MeshRenderer* const> renderers) {
    items_.clear();
    instances_.clear();
    const FrustumPlanes frustum(viewProjection);
    const PixelScale pixels(viewProjection, static_cast<float>(camera.pixelHeight()));
    const Vector3 eye = camera.transform().position();
    const Vector3 forward = camera.transform().forward();
    for (MeshRenderer* renderer : renderers) {
        const int layer = renderer->gameObject().layer();
        // The mask on the layer keeps the shift within the 32 bits of the culling mask.
        if ((camera.cullingMask & (1 << (layer & 31))) == 0) continue;
        const Mesh& full = renderer->drawnMesh();
        if (full.indices.empty()) continue;
        const Matrix4x4& model = renderer->transform().localToWorldMatrix();
        const Vector3 centre = model.MultiplyPoint3x4(full.boundsCenter());
        const float scale = MaxScale(model);
        // A renderer scaled to nothing or faded out entirely leaves no pixel.
        const Color color = renderer->drawnColor();
        if (scale == 0.0f || color.a <= 0.0f) continue;
        if (!frustum.Sees(centre, full.boundsRadius() * scale)) continue;
        // The coarsest level whose error spans fewer pixels than the bound.
        const float pixelsPerUnit = scale * pixels.At(centre);
        // Steps down while the next level's error stays under the bound. At 100 pixels per unit,
        // an error of 0.02 spans 2 pixels and is accepted; if the level after it has 0.05, that
        // spans 5 and the walk stops. At or behind the eye the scale is infinite, so the
        // comparison fails and the full mesh is kept.
        const Mesh* level = &full;
        while (level->coarse() && level->coarseError() * pixelsPerUnit < kCoarseErrorPixels) {
            level = level->coarse();
        }
        const Mesh& mesh = *level;
        const Material& material = *renderer->sharedMaterial();
        // A renderer faded below full alpha is blended like a transparent material.
        const bool transparent = material.transparent() || color.a < 1.0f;
        // The instance index is the size of instances_ before the push below, so these two
        // statements must stay in this order. Depth is measured along the camera's forward axis
        // from the eye, not as a straight distance.
        items_.push_back({&mesh, material.shader, Vector3::Dot(centre - eye, forward),
                          static_cast<uint32_t>(instances_.size()), transparent});
        instances_.push_back(
            {model, {color.r, color.g, color.b, color.a}, renderer->drawnIntensity()});
    }
    // Opaque batches by mesh and shader; transparent ones after them, far to near.
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        // Puts opaque items before transparent ones, the split that Draw searches for. Among
        // opaque items, equal mesh and shader end up side by side so that DrawRuns can merge them,
        // and the instance index settles ties in gathering order.
        if (a.transparent != b.transparent) return b.transparent;
        if (a.transparent) return a.depth > b.depth;
        if (a.mesh != b.mesh) return a.mesh < b.mesh;
        if (a.shader != b.shader) return a.shader < b.shader;
        return a.instance < b.instance;
    });
    // Copies the instances into sorted order: items holding instances 2, 0, 1 upload them in that
    // sequence. Without this a run of neighbouring items would not be one contiguous block of the
    // buffer.
    upload_.clear();
    for (const Item& item : items_) upload_.push_back(instances_[item.instance]);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(upload_.size() * sizeof(Instance)),
                 upload_.data(), GL_STREAM_DRAW);
}

// Sets uniforms of the program in use, so lit_ must be bound first. Without a light the default
// direction, white and an intensity of 0.8 apply; the ambient colour comes from the settings in
// both cases.
void ScenePass::SetLighting(const Light* light) {
    Vector3 direction = RenderSettings::defaultLightDirection;
    Color color = Color::white;
    float intensity = 0.8f;
    if (light) {
        direction = light->transform().forward();
        color = light->color;
        intensity = light->intensity;
    }
    // A light's direction is the way it shines, while the shader's dot product with the normal
    // needs the way back to the light.
    const Vector3 towards = -direction.normalized();
    glUniform3f(litLightDirection_, towards.x, towards.y, towards.z);
    glUniform3f(litLightColor_, color.r * intensity, color.g * intensity, color.b * intensity);
    const Color& ambient = RenderSettings::ambientLight;
    glUniform3f(litAmbient_, ambient.r, ambient.g, ambient.b);
}

// Extends each run over neighbours with the same mesh and shader and draws it with one call. It
// sets no blend or depth state, so the caller must keep the range to one kind, opaque or
// transparent.
void ScenePass::DrawRuns(size_t first, size_t last, RenderStats& stats) {
    GlDevice& device = *GlDevice::Current();
    for (size_t run = first; run < last;) {
        size_t end = run + 1;
        while (end < last && items_[end].mesh == items_[run].mesh &&
               items_[end].shader == items_[run].shader) {
            ++end;
        }
        const Mesh& mesh = *items_[run].mesh;
        glUniform1f(litLit_, items_[run].shader == ShaderKind::Unlit ? 0.0f : 1.0f);
        device.MeshArray(mesh);
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
        // OpenGL ES 3.0 has no base instance for instanced draws, so the attribute pointers
        // themselves are moved to the run's first instance: a run starting at item 3 reads from 3
        // * sizeof(Instance).
        const size_t base = run * sizeof(Instance);
        constexpr auto stride = static_cast<GLsizei>(sizeof(Instance));
        // Locations 2 to 5 take the four matrix columns and 6 the colour, each 16 bytes after the
        // last. This relies on Instance beginning with 16 packed floats in column order, followed
        // directly by the colour.
        for (GLuint a = 0; a < 5; ++a) {
            glEnableVertexAttribArray(2 + a);
            glVertexAttribPointer(2 + a, 4, GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<const void*>(base + a * 4 * sizeof(float)));
            glVertexAttribDivisor(2 + a, 1);
        }
        glEnableVertexAttribArray(kIntensityAttribute);
        glVertexAttribPointer(kIntensityAttribute, 1, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(base + offsetof(Instance, intensity)));
        glVertexAttribDivisor(kIntensityAttribute, 1);
        const auto count = static_cast<GLsizei>(end - run);
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(mesh.indices.size()),
                                GL_UNSIGNED_INT, nullptr, count);
        ++stats.drawCalls;
        stats.instances += count;
        stats.vertices += static_cast<int64_t>(mesh.vertices.size()) * count;
        stats.triangles += static_cast<int64_t>(mesh.indices.size() / 3) * count;
        run = end;
    }
}

void ScenePass::DrawShadows(const Camera& camera, const Matrix4x4& viewProjection,
                            std::span<BlobShadow* const> shadows, RenderStats& stats) {
    discs_.clear();
    const FrustumPlanes frustum(viewProjection);
    for (const BlobShadow* shadow : shadows) {
        const int layer = shadow->gameObject().layer();
        if ((camera.cullingMask & (1 << (layer & 31))) == 0) continue;
        const Vector3 p = shadow->transform().position() + Vector3(0.0f, shadow->lift, 0.0f);
        if (!frustum.Sees(p, shadow->radius)) continue;
        discs_.push_back({{p.x, p.y, p.z, shadow->radius}, {shadow->opacity, 0, 0, 0}});
    }
    // Leaves before any GL state is touched when no disc is visible.
    if (discs_.empty()) return;
    glUseProgram(shadow_.id());
    glUniformMatrix4fv(shadowViewProjection_, 1, GL_FALSE, viewProjection.data());
    glBindVertexArray(discArray_);
    glBindBuffer(GL_ARRAY_BUFFER, discBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(discs_.size() * sizeof(Disc)),
                 discs_.data(), GL_STREAM_DRAW);
    // The depth test stays on from Draw, so nearer opaque meshes hide the discs, while depth
    // writes are off so that overlapping discs blend instead of cutting each other out. These
    // settings are left changed on return; Draw sets its own again afterwards.
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(discs_.size()));
    ++stats.drawCalls;
    stats.instances += static_cast<int>(discs_.size());
    stats.vertices += 4 * static_cast<int64_t>(discs_.size());
    stats.triangles += 2 * static_cast<int64_t>(discs_.size());
}

void ScenePass::Draw(const Camera& camera, std::span<MeshRenderer* const> renderers,
                     std::span<BlobShadow* const> shadows, const Light* light, RenderStats& stats) {
    const Matrix4x4 viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
    Gather(camera, viewProjection, renderers);
    // Gather's sort makes this a clean split: everything from the first transparent item onwards
    // is transparent. With none, the index equals the item count and the last pass is skipped.
    const auto firstTransparent = static_cast<size_t>(
        std::find_if(items_.begin(), items_.end(), [](const Item& i) { return i.transparent; }) -
        items_.begin());

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);  // the left-handed world winds front faces clockwise
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    // Alpha uses a source factor of one so that the target's coverage is kept: 0.5 over an opaque
    // 1.0 gives 0.5 + 0.5 = 1.0, where the colour's factors would leave 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(lit_.id());
    glUniformMatrix4fv(litViewProjection_, 1, GL_FALSE, viewProjection.data());
    SetLighting(light);
    DrawRuns(0, firstTransparent, stats);

    DrawShadows(camera, viewProjection, shadows, stats);

    if (firstTransparent < items_.size()) {
        // DrawShadows may have switched program and turned culling off, so both are set again. The
        // camera and light uniforms need no second upload because a program keeps its values.
        glUseProgram(lit_.id());
        glEnable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        glDepthMask(GL_FALSE);
        // Far to near: a run only joins neighbours that share mesh and shader.
        DrawRuns(firstTransparent, items_.size(), stats);
    }
    // Depth writes must be back on for whatever follows, as glClear leaves the depth buffer
    // untouched while the mask is off.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

}  // namespace engine
