// The effects pass of one camera: expands the frame's billboards and line strips into
// triangles facing that camera and draws them in the order submitted, billboards first. Each
// kind of shading has a program of its own: soft round dots (billboards without a texture) are
// shaded from their distance to the middle, textured billboards sample their texture, lines take
// their vertex colours, so no program samples what it does not need. Neighbouring lists that
// share program and texture are drawn in one call.
#pragma once

#include <string>
#include <vector>

#include "engine/math/Color32.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlVertexArray.h"

namespace engine {

class Camera;
class Texture;
struct BillboardList;
struct LineStrip;
struct RenderStats;

class EffectsPass {
public:
    bool Init(std::string& error);
    void Draw(const Camera& camera, const std::vector<const BillboardList*>& billboards,
              const std::vector<const LineStrip*>& lines, RenderStats& stats);

private:
    struct Vertex {
        Vector3 position;
        Vector2 uv;
        Color32 color;
    };
    // The programs, by the shading of a run.
    enum Shading { kDot, kTextured, kFlat, kShadings };
    struct Shader {
        GlProgram program;
        GLint viewProjection = -1;
    };
    struct Run {
        Shading shading;
        const Texture* texture;
        size_t first;
        size_t count;
    };
    void AddQuad(const Vector3 corners[4], Color32 a, Color32 b);
    // Ends the list whose vertices start at `first`: a run of its own, or part of the last run
    // when that one is shaded the same way.
    void EndList(Shading shading, const Texture* texture, size_t first);

    Shader shaders_[kShadings];
    GlVertexArray geometry_;
    std::vector<Vertex> vertices_;
    std::vector<Run> runs_;
};

}  // namespace engine
