/*
 * Builds pictures by painting layers from back to front, so the order of the calls decides what
 * covers what. The Draw functions paint straight onto the canvas, mostly through DrawFlat for an
 * outlined part and Canvas::Fill for flat detail on top. The glyph functions paint nothing and
 * return a Shape for the caller to colour, turn or combine. Coordinates are in a 128-unit box with
 * y growing downwards. Braced looks list outline, band, highlight, shade and shadow in that order.
 */
#include "Emblems.h"

#include <cmath>

namespace spritegen {

void DrawCoin(Canvas& canvas) {
    const Rgba rim = kGold.Darker(0.45f);
    // The gradient ends at 8 and 120, the top and bottom of a disc of radius 56. With its 5-unit
    // outline the coin reaches radius 61, inside the box's 64.
    DrawFlat(canvas, Circle(kCentre, 56),
             Vertical(8, kGold.Lighter(0.3f), 120, kGold.Darker(0.08f)), rim,
             {5, 14, 0.4f, 0.15f, 0.25f});
    // Outline takes half the line width, so this ring covers radii 39.5 to 44.5.
    canvas.Fill(Outline(Circle(kCentre, 42), 2.5f), kGold.Darker(0.25f));
    DrawFlat(canvas, Star(kCentre, 27, 11.5f, 5), kGold.Lighter(0.45f), Fine(2.5f));
}

void DrawGem(Canvas& canvas, Rgba colour) {
    const Vec2 table0{37, 24}, table1{91, 24}, left{10, 46}, right{118, 46};
    const Vec2 mid0{46, 46}, mid1{82, 46}, tip{64, 112};
    // The whole silhouette goes down first for the outline and shadow. It also backs the seams
    // between facets: two facets each half covering a pixel would alone leave its alpha at 0.75.
    DrawFlat(canvas, Polygon({table0, table1, right, tip, left}), colour,
             {5, 10, 0.0f, 0.0f, 0.25f});
    const struct {
        std::vector<Vec2> corners;
        // Positive values lighten the gem colour and negative ones darken it: -0.25 becomes
        // Darker(0.25).
        float light;
    } facets[] = {
        {{table0, left, mid0}, 0.3f},   {{table0, table1, mid1, mid0}, 0.6f},
        {{table1, right, mid1}, 0.12f}, {{left, mid0, tip}, 0.0f},
        {{mid0, mid1, tip}, 0.35f},     {{mid1, right, tip}, -0.25f},
    };
    for (const auto& facet : facets) {
        const Rgba shade =
            facet.light >= 0 ? colour.Lighter(facet.light) : colour.Darker(-facet.light);
        canvas.Fill(Polygon(facet.corners), shade);
    }
    canvas.Fill(Star({38, 36}, 13, 3, 4), kWhite.WithAlpha(0.9f));
}

void DrawChest(Canvas& canvas, const ChestColours& colours) {
    const Rgba wood = colours.wood;
    const Rgba metal = colours.metal;
    const Shape body = Box({64, 86}, {48, 24}, 6);
    // The tall box rounds the top corners by 16, and the low one, y 48 to 66, squares off the
    // bottom. The lid ends at 66 and the body starts at 62, so they overlap and leave no gap.
    const Shape lid = Union({Box({64, 48}, {48, 18}, 16), Box({64, 57}, {48, 9}, 3)});
    const Shape chest = Union({body, lid});
    // Outlining the union keeps a line from running between lid and body. Highlight and shade are
    // 0 here because the two gradient fills below would cover them; DrawShine adds them afterwards
    // for the whole chest.
    DrawFlat(canvas, chest, wood, {5, 12, 0.0f, 0.0f, 0.25f});
    canvas.Fill(body, Vertical(62, wood, 110, wood.Darker(0.2f)));
    canvas.Fill(lid, Vertical(30, wood.Lighter(0.25f), 66, wood));
    DrawShine(canvas, chest, {0, 12, 0.3f, 0.15f, 0});
    for (const float y : {46.0f, 86.0f, 98.0f}) {
        canvas.Fill(Box({64, y}, {46, 1.2f}), wood.Darker(0.45f).WithAlpha(0.6f));
    }
    for (const float x : {34.0f, 94.0f}) {
        // The strap box runs from y 28 to 112, past the chest at both ends. Intersecting with the
        // chest makes the strap follow the lid's rounded top.
        DrawFlat(canvas, Intersect(Box({x, 70}, {6, 42}), chest), metal, Fine(2.5f));
        for (const float y : {42.0f, 100.0f}) canvas.Fill(Circle({x, y}, 2.2f), metal.Darker(0.4f));
    }
    // Spans y 59 to 69, hiding the overlap of lid and body at 62 to 66. The lock plate has to come
    // after it to sit on top.
    DrawFlat(canvas, Box({64, 64}, {50, 5}, 2), metal, Fine(2.5f));
    DrawFlat(canvas, Box({64, 76}, {11, 13}, 4), metal.Lighter(0.2f), Fine(2.5f));
    canvas.Fill(Union({Circle({64, 73}, 3.5f), Box({64, 79}, {1.8f, 5})}), metal.Darker(0.65f));
    if (colours.jewel.a > 0) DrawFlat(canvas, Circle({64, 45}, 7.5f), colours.jewel, Fine(2.5f));
}

namespace {

Shape HelmetDome() {
    // The box keeps the part of the circle above y 60, and the flat rounded box adds the brim from
    // y 53 to 63.
    return Union(
        {Intersect(Circle({64, 58}, 28), Box({64, 43}, {30, 17})), Box({64, 58}, {31, 5}, 4)});
}

void DrawHeadgear(Canvas& canvas, const SoldierLook& look) {
    const Rgba strap = look.helmet.Darker(0.35f);
    switch (look.headgear) {
        case Headgear::Helmet:
            // Angles grow clockwise on screen, so 25 to 155 degrees passes through 90, the lowest
            // point, and draws a strap under the chin.
            canvas.Fill(Arc({64, 62}, 23, 25, 155, 1.6f), strap);
            DrawFlat(canvas, HelmetDome(), look.helmet);
            DrawFlat(canvas, Circle({64, 43}, 5), look.accent, Fine(1.5f));
            break;
        case Headgear::Visor:
            canvas.Fill(Arc({64, 62}, 23, 25, 155, 1.6f), strap);
            DrawFlat(canvas, HelmetDome(), look.helmet);
            // The softness of 5 is in pixels, not units, so this glow does not shrink with the
            // drawing. It goes under the solid bar that follows.
            canvas.Fill(Box({64, 67}, {24, 8}, 6), look.accent.WithAlpha(0.45f), 5.0f);
            DrawFlat(canvas, Box({64, 67}, {21, 5}, 4), look.accent, Fine(2));
            break;
        case Headgear::Cap:
            DrawFlat(canvas, Ellipse({64, 41}, {32, 13}), look.helmet);
            DrawFlat(canvas, Box({64, 51}, {24, 6}, 2), look.helmet.Darker(0.25f), Fine(2));
            DrawFlat(canvas, Ellipse({64, 58}, {24, 5}), Rgba::Hex(0x23232B), Fine(1.5f));
            DrawFlat(canvas, Star({64, 44}, 8, 3.5f, 5), look.accent, Fine(1.5f));
            break;
        case Headgear::Hood:
            // The opening is 18 wide to each side while the face drawn by DrawBust is 21, so the
            // hood overlaps the sides of the face and leaves no gap.
            DrawFlat(canvas,
                     Subtract(Union({Circle({64, 58}, 32), Box({64, 82}, {32, 16}, 8)}),
                              Ellipse({64, 67}, {18, 21})),
                     look.helmet);
            DrawFlat(canvas, Star({64, 36}, 7, 3, 4, 0), look.accent, Fine(1.5f));
            break;
        case Headgear::PilotCap:
            for (const float x : {42.0f, 86.0f}) {
                DrawFlat(canvas, Box({x, 68}, {6, 11}, 5), look.helmet, Fine(2));
            }
            DrawFlat(canvas, Intersect(Circle({64, 58}, 27), Box({64, 45}, {30, 16})), look.helmet);
            canvas.Fill(Box({64, 49}, {27, 2.5f}), Rgba::Hex(0x2B2B30));
            for (const float x : {54.0f, 74.0f}) {
                DrawFlat(canvas, Circle({x, 49}, 8), look.accent, {2.5f, 5, 0.5f, 0.1f, 0});
            }
            break;
    }
}

}  // namespace

void DrawBust(Canvas& canvas, const SoldierLook& look, const Shape& clip) {
    const Rgba skinShadow = look.skin.Darker(0.15f);
    const Rgba skinLine = look.skin.Darker(0.45f);
    DrawFlat(canvas, Intersect(Box({64, 86}, {10, 9}, 3), clip), skinShadow, Fine(3));
    // The ellipse is centred at y 134, below the 128-unit box, so what shows is its upper part:
    // shoulders rising to y 88 and running off the bottom edge.
    const Shape torso = Intersect(Ellipse({64, 134}, {50, 46}), Box({64, 112}, {62, 24}));
    DrawFlat(canvas, Intersect(torso, clip), look.uniform);
    // Painted over the uniform in the neck's own colour, this triangle reads as an open collar.
    canvas.Fill(Intersect(Polygon({{53, 88}, {64, 101}, {75, 88}}), clip), skinShadow);
    canvas.Fill(
        Intersect(Union({Capsule({40, 104}, {48, 96}, 2), Capsule({88, 104}, {80, 96}, 2)}), clip),
        look.uniform.Darker(0.3f));
    for (const float x : {43.0f, 85.0f}) {
        // The ears are centred on the side edges of the face, x 43 and 85, and the face drawn next
        // covers their inner halves.
        DrawFlat(canvas, Circle({x, 65}, 5), look.skin, {3, 3, 0, 0, 0});
    }
    DrawFlat(canvas, Ellipse({64, 63}, {21, 24}), look.skin, {3.5f, 8, 0.25f, 0.1f, 0});
    // The visor bar spans y 62 to 72, just where the eyes would be.
    if (look.headgear != Headgear::Visor) {
        for (const float x : {56.0f, 72.0f}) canvas.Fill(Ellipse({x, 67}, {2.8f, 3.6f}), skinLine);
    }
    canvas.Fill(Capsule({59, 78}, {69, 78}, 1.3f), skinLine);
    DrawHeadgear(canvas, look);
}

Shape Bolt() {
    return Polygon({{78, 6}, {28, 72}, {58, 72}, {44, 122}, {100, 50}, {68, 50}, {90, 6}});
}

Shape Plus(Vec2 centre, float halfLength, float thickness) {
    return Union({Box(centre, {halfLength, thickness / 2}, thickness / 4),
                  Box(centre, {thickness / 2, halfLength}, thickness / 4)});
}

Shape Arrow(Vec2 tail, Vec2 tip, float width) {
    // For {14, 64} to {118, 64} at width 36, the head starts at x 64, the shaft spans y 46 to 82
    // and the head y 20.8 to 107.2. Tail and tip must differ, since the length is a divisor, and
    // lie more than 1.5 widths apart for any shaft to remain.
    const Vec2 d = tip - tail;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    const Vec2 along = d * (1.0f / length);
    const Vec2 across{-along.y, along.x};
    const Vec2 neck = tip - along * (width * 1.5f);
    const float shaft = width / 2;
    const float head = width * 1.2f;
    return Polygon({tail + across * shaft, neck + across * shaft, neck + across * head, tip,
                    neck - across * head, neck - across * shaft, tail - across * shaft});
}

Shape Check() {
    return Union({Capsule({30, 66}, {54, 90}, 10), Capsule({54, 90}, {98, 38}, 10)});
}

Shape Crosshair() {
    std::vector<Shape> parts{Outline(Circle(kCentre, 36), 5), Circle(kCentre, 6)};
    for (const float angle : {0.0f, 90.0f, 180.0f, 270.0f}) {
        // The ticks run from radius 20 to 52, crossing the ring at 31 to 41; round ends add 4
        // more, to 16 and 56.
        parts.push_back(Capsule(OnCircle(kCentre, 20, angle), OnCircle(kCentre, 52, angle), 4));
    }
    return Union(std::move(parts));
}

}  // namespace spritegen
