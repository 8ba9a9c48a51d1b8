// The canvas draw list: textured, tinted quads in canvas pixels (y up; for screen-space canvases
// the origin is the bottom-left of the screen), grouped into draw commands. Consecutive quads
// with the same texture, clip and saturation merge into one command. The UI fills one list per
// canvas each frame and submits it to the Renderer, which draws it after the 3D scene.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Color32.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class Texture;

struct Vertex2D {
    Vector2 position;
    Vector2 uv;
    Color32 color;
};

struct DrawCommand2D {
    const Texture* texture = nullptr;  // null: plain white
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    Rect clip;  // in canvas pixels, when clipped
    bool clipped = false;
    float saturation = 1.0f;  // 0 draws the texture in grey (a greyed-out button)
};

class DrawList2D {
public:
    // Empties the list, keeping its storage.
    void Clear();
    // Corners in the order bottom-left, top-left, top-right, bottom-right; `uv` is the texture
    // rectangle (0..1) mapped onto them; `clip` (null: none) limits drawing to a canvas rectangle.
    void AddQuad(const Vector2 corners[4], const Rect& uv, Color32 color, const Texture* texture,
                 const Rect* clip, float saturation = 1.0f);
    // An axis-aligned quad.
    void AddRect(const Rect& rect, const Rect& uv, Color32 color, const Texture* texture,
                 const Rect* clip, float saturation = 1.0f);

    const std::vector<Vertex2D>& vertices() const { return vertices_; }
    const std::vector<uint32_t>& indices() const { return indices_; }
    const std::vector<DrawCommand2D>& commands() const { return commands_; }
    bool empty() const { return commands_.empty(); }

    // Identity for screen space; the canvas's world matrix for world-space canvases.
    Matrix4x4 transform = Matrix4x4::identity;
    bool worldSpace = false;
    int sortingOrder = 0;

private:
    std::vector<Vertex2D> vertices_;
    std::vector<uint32_t> indices_;
    std::vector<DrawCommand2D> commands_;
};

}  // namespace engine
