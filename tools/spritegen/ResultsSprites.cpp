// The sprites of the milestone and defeat results: the title ribbons, the kill mark, the
// no-room sign over a chest that does not fit, and the defeat emblem.
#include <string>

#include "Emblems.h"
#include "SpriteBook.h"

namespace spritegen {
namespace {

// Appends five recipes to the book: two stretchable ribbons from one shared routine, then three
// square icons. Adding a recipe paints nothing; its lambda is stored and runs when the sprite is
// written, so it has to own the values it uses. Ribbon coordinates are pixels, while icon
// coordinates stay in the 128-unit box whatever the pixel size.
const Rgba kDefeatRed = Rgba::Hex(0xD8383A);
const Rgba kSteel = Rgba::Hex(0x6C7A8C);

std::string Result(const std::string& name) {
    return "UISprite/ResultWindow/" + name;
}

// A banner with notched tails, 256 x 96; the middle stretches.
void DrawRibbon(Canvas& canvas, Rgba colour) {
    // Drawn first so that the band covers their inner ends: the left tail runs from x 4 to 60 and
    // the band starts at 24, which leaves the outer 20 units in view and a strip below the band's
    // lower edge at y 78.
    const Shape tails = Union({Polygon({{4, 30}, {60, 30}, {60, 82}, {4, 82}, {22, 56}}),
                               Polygon({{252, 30}, {196, 30}, {196, 82}, {252, 82}, {234, 56}})});
    DrawFlat(canvas, tails, colour.Darker(0.3f), {3, 6, 0.2f, 0.1f, 0});
    const Shape band = Box({128, 46}, {104, 32}, 6);
    DrawFlat(canvas, band, Vertical(14, colour.Lighter(0.25f), 78, colour), colour.Darker(0.5f),
             {4, 12, 0.35f, 0.15f, 0.3f});
    canvas.Fill(Outline(Box({128, 46}, {96, 24}, 3), 1.2f), kWhite.WithAlpha(0.4f));
}

void AddRibbons(SpriteBook& book) {
    const struct {
        const char* name;
        Rgba colour;
    } ribbons[] = {{"ribbon_gold", Rgba::Hex(0xF0A020)}, {"ribbon_red", kDefeatRed}};
    for (const auto& r : ribbons) {
        // The colour is copied because the recipe outlives this loop and its array. The 72-pixel
        // side borders hold the notches and the whole tails, which end at x 60, so widening
        // stretches only the plain band.
        book.push_back(Sliced(Result(r.name), 256, 96, {72, 8, 72, 8},
                              [colour = r.colour](Canvas& c) { DrawRibbon(c, colour); }));
    }
}

void AddMarks(SpriteBook& book) {
    book.push_back(Icon(Result("icon_kill"), 96, [](Canvas& c) {
        DrawFlat(c, Circle(kCentre, 56), Rgba::Hex(0x2A3142), {5, 12, 0.3f, 0.15f, 0.25f});
        c.Inset(kCentre, 96, [&] { DrawFlat(c, Crosshair(), kDefeatRed, {4, 8, 0.3f, 0.1f, 0}); });
    }));
    book.push_back(Icon(Result("icon_ban"), 128, [](Canvas& c) {
        const Shape ring = Outline(Circle(kCentre, 48), 9);
        const Shape bar = Capsule({32, 96}, {96, 32}, 9);
        // One union gives the ring and the bar a single outline with no seam where they join. The
        // bar's end points lie about 45 units from the centre, within the ring's 39 to 57, so the
        // two meet.
        DrawFlat(c, Union({ring, Intersect(bar, Circle(kCentre, 48))}), kDefeatRed,
                 Rgba::Hex(0x6E1414), {4, 8, 0.3f, 0.15f, 0.3f});
    }));
}

// A shield with a red field, split by a jagged crack and the halves pushed apart.
void AddDefeatEmblem(SpriteBook& book) {
    book.push_back(Icon(Result("defeat_emblem"), 192, [](Canvas& c) {
        const Shape shield = Polygon({{20, 18}, {108, 18}, {108, 64}, {64, 118}, {20, 64}});
        // Leaves a steel rim 12 units wide around the red field.
        const Shape field = Grow(shield, -12);
        const Shape crack = Polygon(
            {{60, 10}, {72, 10}, {62, 46}, {76, 70}, {62, 124}, {52, 124}, {64, 72}, {50, 46}});
        const Look look{4, 12, 0.35f, 0.2f, 0.3f};
        const auto half = [&](Vec2 side, Vec2 shift, float degrees) {
            const auto place = [&](const Shape& part) {
                // The crack is cut before the move and the turn, so each broken edge travels with
                // its half. Shield and field take the same steps, which keeps them aligned.
                return Rotate(Move(Subtract(Intersect(part, Box(side, {34, 64})), crack), shift),
                              side, degrees);
            };
            DrawFlat(c, place(shield), kSteel, look);
            DrawFlat(c, place(field), kDefeatRed, Fine());
        };
        // The shifts alone widen the gap by 8 units, 4 to each side; the turns then tilt the
        // halves opposite ways.
        half({32, 64}, {-4, 2}, -6);
        half({96, 64}, {4, -2}, 6);
    }));
}

}  // namespace

void AddResultsSprites(SpriteBook& book) {
    AddRibbons(book);
    AddMarks(book);
    AddDefeatEmblem(book);
}

}  // namespace spritegen
