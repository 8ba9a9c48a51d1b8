// The 3D pass of one camera: gathers the visible mesh renderers (layer mask, frustum; none
// scaled to nothing or faded out entirely), picks each mesh's coarsest level whose error spans
// few pixels of the target, sorts them into batches of equal mesh (a coarse level is a mesh of its
// own) and shader, and draws each batch with one instanced call; opaque batches first, then the
// blob shadows in one call, then transparent renderers (transparent materials, and renderers whose
// property block fades them) back to front.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/render/Material.h"
#include "engine/render/gl/GlProgram.h"

namespace engine {

class Camera;
class MeshRenderer;
class BlobShadow;
class Light;
class Mesh;
struct RenderStats;

class ScenePass {
public:
    ScenePass() = default;
    ~ScenePass();
    ScenePass(const ScenePass&) = delete;
    ScenePass& operator=(const ScenePass&) = delete;

    // Builds the programs and buffers on the current context; false with `error` on failure.
    bool Init(std::string& error);

    // Draws into the bound framebuffer and viewport.
    void Draw(const Camera& camera, std::span<MeshRenderer* const> renderers,
              std::span<BlobShadow* const> shadows, const Light* light, RenderStats& stats);

private:
    struct Instance {
        Matrix4x4 model;
        float color[4];
        // How far the colour is whitened (MeshRenderer::drawnIntensity).
        float intensity;
    };
    // Materials differ only in shader and colour, and the colour goes with each instance, so
    // renderers of one mesh and shader share a draw whatever their materials.
    struct Item {
        const Mesh* mesh;
        ShaderKind shader;
        float depth;
        uint32_t instance;
        bool transparent;
    };
    struct Disc {
        float position[4];  // x, y, z, radius
        float opacity[4];
    };

    void Gather(const Camera& camera, const Matrix4x4& viewProjection,
                std::span<MeshRenderer* const> renderers);
    void SetLighting(const Light* light);
    // Draws items [first, last) of items_, whose instances are uploaded in the same order.
    void DrawRuns(size_t first, size_t last, RenderStats& stats);
    void DrawShadows(const Camera& camera, const Matrix4x4& viewProjection,
                     std::span<BlobShadow* const> shadows, RenderStats& stats);

    GlProgram lit_;
    GlProgram shadow_;
    GLint litViewProjection_ = -1;
    GLint litLightDirection_ = -1;
    GLint litLightColor_ = -1;
    GLint litAmbient_ = -1;
    GLint litLit_ = -1;
    GLint shadowViewProjection_ = -1;
    GLuint instanceBuffer_ = 0;
    GLuint discBuffer_ = 0;
    GLuint discArray_ = 0;
    GLuint discCorners_ = 0;
    std::vector<Item> items_;
    std::vector<Instance> instances_;
    std::vector<Instance> upload_;
    std::vector<Disc> discs_;
};

}  // namespace engine
