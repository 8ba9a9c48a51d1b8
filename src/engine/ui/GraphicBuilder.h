// What a graphic draws with: its rectangle, where that lies on the canvas, its final colour and
// clip, and the draw list its quads go to. Quads are given in the graphic's local space and
// land on the canvas transformed; quads wholly outside the clip are dropped.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/DrawList2D.h"
#include "engine/ui/Affine2D.h"

namespace engine {

class Texture;

class GraphicBuilder {
public:
    GraphicBuilder(DrawList2D& list, const Affine2D& matrix, const Rect& rect, const Color& color,
                   const Color& tint, const Rect* clip, float saturation)
        : list_(list),
          matrix_(matrix),
          rect_(rect),
          color_(color * tint),
          tint_(tint),
          clip_(clip),
          saturation_(saturation) {}

    // The graphic's rectangle in local space.
    const Rect& rect() const { return rect_; }
    // The graphic's colour times the tint.
    const Color& color() const { return color_; }
    // The graphic's fade colour times the canvas group alpha, for parts drawn in colours of
    // their own (rich text).
    const Color& tint() const { return tint_; }

    void AddQuad(const Rect& local, const Rect& uv, const Color& color, const Texture* texture);
    void AddQuad(const Rect& local, const Rect& uv, const Texture* texture) {
        AddQuad(local, uv, color_, texture);
    }

private:
    DrawList2D& list_;
    const Affine2D& matrix_;
    Rect rect_;
    Color color_;
    Color tint_;
    const Rect* clip_;
    float saturation_;
};

}  // namespace engine
