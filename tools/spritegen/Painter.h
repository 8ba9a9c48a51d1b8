// The house style every sprite shares: a flat fill inside a darker outline, a soft light band
// along the upper edges, a faint shade along the lower ones and a soft drop shadow.
#pragma once

#include "Canvas.h"

namespace spritegen {

struct Look {
    // Outline width in design units; 0 draws none.
    float outline = 4.0f;
    // Thickness of the light band and the shade.
    float band = 10.0f;
    float highlight = 0.35f;
    float shade = 0.15f;
    // Opacity of the drop shadow; 0 draws none.
    float shadow = 0.0f;
};

// A look for small parts (facets, badges): thinner lines, a narrower band.
Look Fine(float outline = 2.0f);

// The outline is the fill colour darkened by half unless given.
void DrawFlat(Canvas& canvas, const Shape& shape, Rgba fill, const Look& look = {});
void DrawFlat(Canvas& canvas, const Shape& shape, Rgba fill, Rgba outline, const Look& look = {});
void DrawFlat(Canvas& canvas, const Shape& shape, const Paint& fill, Rgba outline,
              const Look& look = {});
// Only the light band and the shade of `look`, for parts drawn over a shape already outlined.
void DrawShine(Canvas& canvas, const Shape& shape, const Look& look = {});
// A fill from `top` at the shape's upper edge to `bottom` at its lower one (top and bottom in
// design units).
Paint Vertical(float top, Rgba topColour, float bottom, Rgba bottomColour);

}  // namespace spritegen
