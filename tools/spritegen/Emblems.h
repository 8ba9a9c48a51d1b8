// Emblems several sprites share (coins, gems, chests, soldier busts) and the glyph shapes
// (bolt, plus, arrow, check, crosshair). Everything is drawn in the canvas's current units as
// a 128-unit box centred at (64, 64); place an emblem elsewhere with Canvas::Inset.
#pragma once

#include "Canvas.h"
#include "Painter.h"

namespace spritegen {

inline constexpr Vec2 kCentre{64, 64};
inline constexpr Rgba kGold = Rgba::Hex(0xFFC21F);

// A gold coin with a ring and a star.
void DrawCoin(Canvas& canvas);
// A cut gem in facets of `colour`, with a sparkle.
void DrawGem(Canvas& canvas, Rgba colour);

struct ChestColours {
    Rgba wood;
    Rgba metal;
    // The stone on the lid; fully transparent for none.
    Rgba jewel{0, 0, 0, 0};
};
void DrawChest(Canvas& canvas, const ChestColours& colours);

enum class Headgear { Helmet, Cap, Hood, PilotCap, Visor };

struct SoldierLook {
    Rgba uniform;
    Rgba helmet;
    // Cap badge, goggle glass, visor glow or hood rune.
    Rgba accent;
    Headgear headgear = Headgear::Helmet;
    Rgba skin = Rgba::Hex(0xF2C49B);
};
// Head and shoulders, everything kept inside `clip`.
void DrawBust(Canvas& canvas, const SoldierLook& look, const Shape& clip);

// A zigzag lightning bolt filling the box.
Shape Bolt();
Shape Plus(Vec2 centre, float halfLength, float thickness);
// A block arrow from `tail` to `tip`, its shaft `width` wide.
Shape Arrow(Vec2 tail, Vec2 tip, float width);
Shape Check();
// A ring with four ticks and a centre dot.
Shape Crosshair();

}  // namespace spritegen
