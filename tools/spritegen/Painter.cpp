/*
 * Turns a shape and a Look into stacked Canvas::Fill calls. The DrawFlat overloads for plain
 * colours fill in a default outline or wrap the colour as a Paint, ending in the Paint overload.
 * That one lays down shadow, outline, fill and finally DrawShine, each over the last.
 */
#include "Painter.h"

namespace spritegen {

Look Fine(float outline) {
    return {outline, 5.0f, 0.3f, 0.12f, 0.0f};
}

Paint Vertical(float top, Rgba topColour, float bottom, Rgba bottomColour) {
    // Both points have x 0, so the colour depends on y alone. The two heights must differ, as
    // Gradient divides by their distance.
    return Gradient({0, top}, topColour, {0, bottom}, bottomColour);
}

void DrawFlat(Canvas& canvas, const Shape& shape, Rgba fill, const Look& look) {
    DrawFlat(canvas, shape, fill, fill.Darker(0.5f), look);
}

void DrawFlat(Canvas& canvas, const Shape& shape, Rgba fill, Rgba outline, const Look& look) {
    DrawFlat(
        canvas, shape, [fill](Vec2) { return fill; }, outline, look);
}

void DrawFlat(Canvas& canvas, const Shape& shape, const Paint& fill, Rgba outline,
              const Look& look) {
    if (look.shadow > 0.0f) {
        canvas.Fill(Move(Grow(shape, look.outline), {0, look.outline + 1.5f}),
                    kBlack.WithAlpha(look.shadow), 4.0f);
    }
    // The outline is the whole grown shape, not a ring, so a translucent fill lets its colour show
    // through.
    if (look.outline > 0.0f) canvas.Fill(Grow(shape, look.outline), outline);
    canvas.Fill(shape, fill);
    DrawShine(canvas, shape, look);
}

void DrawShine(Canvas& canvas, const Shape& shape, const Look& look) {
    // The light band is the shape minus itself moved down; the shade, minus itself moved up.
    const Shape inner = Grow(shape, -look.band * 0.2f);
    if (look.highlight > 0.0f) {
        canvas.Fill(Subtract(inner, Move(inner, {0, look.band})), kWhite.WithAlpha(look.highlight),
                    3.0f);
    }
    if (look.shade > 0.0f) {
        canvas.Fill(Subtract(inner, Move(inner, {0, -look.band * 0.6f})),
                    kBlack.WithAlpha(look.shade), 3.0f);
    }
}

}  // namespace spritegen
