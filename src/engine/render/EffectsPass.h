// The effects pass of one camera: expands the frame's billboards and line strips into
// triangles facing that camera and draws them, one draw call per submitted list.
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
        float round;  // 1: fade to a soft dot, 0: the texture as it is
    };
    struct Run {
        const Texture* texture;
        size_t first;
        size_t count;
    };
    void AddQuad(const Vector3 corners[4], Color32 a, Color32 b, bool round);

    GlProgram program_;
    GLint viewProjection_ = -1;
    GlVertexArray geometry_;
    std::vector<Vertex> vertices_;
    std::vector<Run> runs_;
};

}  // namespace engine
