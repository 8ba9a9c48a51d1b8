/*
 * Collects quads into shared vertex and index arrays, with commands that each cover a contiguous
 * run of indices. AddRect feeds AddQuad, which extends the last command or opens a new one. Clear
 * leaves transform, worldSpace and sortingOrder as they were.
 */
#include "engine/render/DrawList2D.h"

namespace engine {

void DrawList2D::Clear() {
    vertices_.clear();
    indices_.clear();
    commands_.clear();
}

void DrawList2D::AddQuad(const Vector2 corners[4], const Rect& uv, Color32 color,
                         const Texture* texture, const Rect* clip, float saturation) {
    const auto base = static_cast<uint32_t>(vertices_.size());
    vertices_.push_back({corners[0], {uv.xMin(), uv.yMin()}, color});
    vertices_.push_back({corners[1], {uv.xMin(), uv.yMax()}, color});
    vertices_.push_back({corners[2], {uv.xMax(), uv.yMax()}, color});
    vertices_.push_back({corners[3], {uv.xMax(), uv.yMin()}, color});
    const auto first = static_cast<uint32_t>(indices_.size());
    // Two triangles share the corner 0 to 2 diagonal; the second quad, with base 4, adds 4, 5, 6,
    // 4, 6, 7.
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices_.push_back(base + i);

    const bool clipped = clip != nullptr;
    // Unclipped quads store an empty Rect so that they compare equal below.
    const Rect clipRect = clipped ? *clip : Rect{};
    // Only the last command may grow: its indices end where the new ones begin, and joining an
    // earlier one would change the paint order.
    if (!commands_.empty()) {
        DrawCommand2D& last = commands_.back();
        if (last.texture == texture && last.clipped == clipped && last.clip == clipRect &&
            last.saturation == saturation) {
            last.indexCount += 6;
            return;
        }
    }
    commands_.push_back({texture, first, 6, clipRect, clipped, saturation});
}

void DrawList2D::AddRect(const Rect& rect, const Rect& uv, Color32 color, const Texture* texture,
                         const Rect* clip, float saturation) {
    const Vector2 corners[4] = {
        {rect.xMin(), rect.yMin()},
        {rect.xMin(), rect.yMax()},
        {rect.xMax(), rect.yMax()},
        {rect.xMax(), rect.yMin()},
    };
    AddQuad(corners, uv, color, texture, clip, saturation);
}

}  // namespace engine
