/*
 * Maps a local rectangle's corners through the matrix and appends the resulting quad to the draw
 * list, unless it is empty, transparent or clear of the clip.
 */
#include "engine/ui/GraphicBuilder.h"

#include "engine/math/Color32.h"

namespace engine {

void GraphicBuilder::AddQuad(const Rect& local, const Rect& uv, const Color& color,
                             const Texture* texture) {
    if (local.width <= 0.0f || local.height <= 0.0f || color.a <= 0.0f) return;
    const Vector2 corners[4] = {
        matrix_.Apply({local.xMin(), local.yMin()}),
        matrix_.Apply({local.xMin(), local.yMax()}),
        matrix_.Apply({local.xMax(), local.yMax()}),
        matrix_.Apply({local.xMax(), local.yMin()}),
    };
    // The test uses the corners' bounding box, so a rotated quad near the clip's edge may still go
    // through.
    if (clip_) {
        Vector2 low = corners[0];
        Vector2 high = corners[0];
        for (const Vector2& c : corners) {
            low = Vector2::Min(low, c);
            high = Vector2::Max(high, c);
        }
        if (!clip_->Overlaps(Rect::MinMaxRect(low.x, low.y, high.x, high.y))) return;
    }
    list_.AddQuad(corners, uv, Color32(color), texture, clip_, saturation_);
}

}  // namespace engine
