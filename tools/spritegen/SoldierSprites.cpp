// Soldier portraits: a bust in the kind's uniform and headgear inside a frame of the soldier's
// quality colour, with the kind's glyph on a badge in the corner; and the extra blue soldier.
#include <array>
#include <map>
#include <stdexcept>
#include <string>

#include "Emblems.h"
#include "SpriteBook.h"

namespace spritegen {
namespace {

// By 1-based quality: grey, green, blue, purple, orange, red.
constexpr std::array<Rgba, 6> kQualityColours = {Rgba::Hex(0xBABABA), Rgba::Hex(0x70B31F),
                                                 Rgba::Hex(0x1FB0ED), Rgba::Hex(0xFC00FF),
                                                 Rgba::Hex(0xFF9C00), Rgba::Hex(0xF73636)};

const Rgba kLightSkin = Rgba::Hex(0xF2C49B);
const Rgba kTanSkin = Rgba::Hex(0xD9A070);
const Rgba kDarkSkin = Rgba::Hex(0xA8704A);

// The look the glyph functions hand to DrawFlat, so a change here restyles the badges together.
// The white cross in DropGlyph has its own values.
const Look kGlyphLook{6, 12, 0.35f, 0.1f, 0};

using Glyph = void (*)(Canvas&, Rgba);

void StarGlyph(Canvas& c, Rgba colour) {
    DrawFlat(c, Star(kCentre, 58, 25, 5), colour, kGlyphLook);
}

void RifleGlyph(Canvas& c, Rgba colour) {
    // The three parts are joined before the turn, so the outline follows the whole silhouette and
    // no edges show where stock, body and barrel meet.
    const auto tilt = [](const Shape& s) { return Rotate(s, kCentre, -30); };
    DrawFlat(c,
             tilt(Union({Polygon({{6, 60}, {40, 54}, {42, 74}, {10, 86}}),
                         Box({60, 62}, {22, 9}, 2), Box({100, 59}, {24, 4}, 1),
                         Polygon({{52, 68}, {64, 68}, {62, 94}, {50, 92}})})),
             colour, kGlyphLook);
}

void ShellGlyph(Canvas& c, Rgba colour) {
    // Body and base need different colours and so separate draws; turning both about kCentre by
    // the same angle keeps them lined up. Before the turn the body ends at y = 90 and the base
    // starts at 85, so the base, drawn second, covers the body's lower edge.
    const auto tilt = [](const Shape& s) { return Rotate(s, kCentre, 30); };
    DrawFlat(c, tilt(Box({64, 52}, {20, 38}, 9)), colour, kGlyphLook);
    DrawFlat(c, tilt(Box({64, 98}, {22, 13}, 3)), kGold, kGlyphLook);
}

void GrenadeGlyph(Canvas& c, Rgba colour) {
    // The ring goes first, then the lever, then the body, so each later part hides the ends of
    // those beneath it. The band of 4 around radius 12 covers radii 8 to 16.
    c.Fill(Outline(Circle({40, 34}, 12), 4), colour.Darker(0.4f));
    DrawFlat(c, Rotate(Box({76, 34}, {22, 7}, 3), {76, 34}, 20), Rgba::Hex(0x9AA4AE), kGlyphLook);
    DrawFlat(c, Circle({62, 78}, 38), colour, kGlyphLook);
    for (const float x : {48.0f, 62.0f, 76.0f}) {
        // The grooves are as tall as the body, so they are clipped to a circle of radius 34, which
        // keeps them 4 units inside the body's edge at 38.
        c.Fill(Intersect(Box({x, 78}, {1.8f, 38}), Circle({62, 78}, 34)), colour.Darker(0.35f));
    }
}

void CrosshairGlyph(Canvas& c, Rgba colour) {
    DrawFlat(c, Crosshair(), colour, kGlyphLook);
}

void PierceGlyph(Canvas& c, Rgba colour) {
    // The two plates are drawn before the arrow, so the shaft passes over them and reads as having
    // gone through.
    for (const float x : {48.0f, 80.0f}) {
        DrawFlat(c, Box({x, 64}, {6, 34}, 2), Rgba::Hex(0x9AA4AE), kGlyphLook);
    }
    DrawFlat(c, Arrow({6, 64}, {122, 64}, 20), colour, kGlyphLook);
}

void BeltGlyph(Canvas& c, Rgba colour) {
    DrawFlat(c, Box({64, 86}, {58, 7}, 2), colour.Darker(0.4f), kGlyphLook);
    for (int i = 0; i < 4; ++i) {
        // Centres fall at 28, 52, 76 and 100. With a half width of 9, a step of 24 leaves 6 units
        // between neighbouring rounds, where the strap beneath shows.
        const float x = 28 + 24 * static_cast<float>(i);
        DrawFlat(c, Union({Box({x, 80}, {9, 22}, 2), Ellipse({x, 56}, {9, 22})}), colour,
                 kGlyphLook);
        // Colours just the tip: the ellipse spans y 34 to 78 and the box 34 to 58, so their
        // intersection is the upper part of the nose and keeps its curve.
        c.Fill(Intersect(Ellipse({x, 56}, {9, 22}), Box({x, 46}, {9, 12})), Rgba::Hex(0xC8703A));
    }
}

void FlameGlyph(Canvas& c, Rgba colour) {
    DrawFlat(
        c,
        Union({Circle({64, 84}, 36),
               Polygon({{30, 80}, {46, 36}, {58, 52}, {66, 4}, {86, 44}, {98, 28}, {100, 80}})}),
        colour, kGlyphLook);
    // The inner flame is a plain fill over the outer one, without the look's treatment, and lies
    // wholly within it.
    c.Fill(Union({Circle({64, 94}, 20), Polygon({{46, 92}, {62, 42}, {82, 92}})}),
           Rgba::Hex(0xFFE14A));
}

void BoltGlyph(Canvas& c, Rgba colour) {
    DrawFlat(c, Bolt(), colour, kGlyphLook);
}

// Two chevrons pointing right.
void DashGlyph(Canvas& c, Rgba colour) {
    // At any height a chevron is 20 units wide, so the step of 38 leaves a gap of 18 between the
    // two.
    for (const float x : {30.0f, 68.0f}) {
        DrawFlat(
            c,
            Polygon({{x, 20}, {x + 20, 20}, {x + 48, 64}, {x + 20, 108}, {x, 108}, {x + 28, 64}}),
            colour, kGlyphLook);
    }
}

void RuneGlyph(Canvas& c, Rgba colour) {
    // Corners lie 120 degrees apart on a circle of radius 46. Starts of -90 and 90 give one
    // triangle pointing up and one pointing down, which cross as a six-pointed star. With their
    // band of 3.5 the corners reach 49.5 and just join the ring, whose inner edge is at 54 - 5 =
    // 49.
    const auto triangle = [](float start) {
        return Polygon({OnCircle(kCentre, 46, start), OnCircle(kCentre, 46, start + 120),
                        OnCircle(kCentre, 46, start + 240)});
    };
    DrawFlat(c,
             Union({Outline(Circle(kCentre, 54), 5), Outline(triangle(-90), 3.5f),
                    Outline(triangle(90), 3.5f)}),
             colour, kGlyphLook);
}

void LaserGlyph(Canvas& c, Rgba colour) {
    // Layers run from wide to narrow: a translucent glow of radius 16, the beam of 8, then a white
    // core of 3. The disc comes last so that it covers the beam's starting end.
    c.Fill(Capsule({30, 98}, {120, 14}, 16), colour.WithAlpha(0.45f), 8.0f);
    DrawFlat(c, Capsule({30, 98}, {118, 16}, 8), colour, kGlyphLook);
    c.Fill(Capsule({34, 94}, {116, 18}, 3), kWhite);
    DrawFlat(c, Circle({30, 98}, 20), colour.Darker(0.3f), kGlyphLook);
}

void RadioGlyph(Canvas& c, Rgba colour) {
    const Vec2 source{34, 94};
    // Both arcs share the dot's centre and sweep from straight up (-90) to right (0). Their bands
    // cover radii 31 to 45 and 59 to 73, so the dot and the waves stay apart.
    DrawFlat(c, Union({Circle(source, 12), Arc(source, 38, -90, 0, 7), Arc(source, 66, -90, 0, 7)}),
             colour, kGlyphLook);
}

void TriArrowGlyph(Canvas& c, Rgba colour) {
    const Vec2 tail{26, 108};
    // The arrows fan out from one tail, 40 degrees apart. They are drawn one by one rather than as
    // a union, so each keeps its own edge where they overlap near the tail.
    for (const float angle : {-85.0f, -45.0f, -5.0f}) {
        DrawFlat(c, Arrow(tail, OnCircle(tail, 96, angle), 14), colour, kGlyphLook);
    }
}

void SnowflakeGlyph(Canvas& c, Rgba colour) {
    std::vector<Shape> arms;
    for (int i = 0; i < 6; ++i) {
        // Subtracting 90 makes the first arm point up; the others follow every 60 degrees.
        const float angle = 60.0f * static_cast<float>(i) - 90;
        const Vec2 tip = OnCircle(kCentre, 54, angle);
        const Vec2 fork = OnCircle(kCentre, 32, angle);
        arms.push_back(Capsule(kCentre, tip, 6));
        // The side branches leave the arm at radius 32, 50 degrees to either side. They reach
        // about 32 + 18 * cos(50) = 43.6 along the arm, short of its tip at 54.
        arms.push_back(Capsule(fork, OnCircle(fork, 18, angle - 50), 5));
        arms.push_back(Capsule(fork, OnCircle(fork, 18, angle + 50), 5));
    }
    DrawFlat(c, Union(std::move(arms)), colour, kGlyphLook);
}

void DropGlyph(Canvas& c, Rgba colour) {
    // The cone's base at y = 66 has a half width of 34, and the circle there about 34.5 (the root
    // of 38² - 16²), so the sides run into the round part without a visible step.
    DrawFlat(c, Union({Circle({64, 82}, 38), Polygon({{30, 66}, {64, 4}, {98, 66}})}), colour,
             kGlyphLook);
    DrawFlat(c, Plus({64, 84}, 20, 12), kWhite, {3, 4, 0, 0.1f, 0});
}

void WingsGlyph(Canvas& c, Rgba colour) {
    const Shape wing =
        Polygon({{58, 54}, {4, 30}, {12, 48}, {4, 56}, {16, 68}, {10, 78}, {30, 86}, {58, 78}});
    // Mirroring about x = 64 puts the second wing's inner edge at 70, leaving a gap from 58 to 70.
    // The gold disc drawn next closes it: at y = 54 and 78, the ends of those edges, it still
    // spans 55 to 73.
    DrawFlat(c, Union({wing, MirrorX(wing, 64)}), colour, kGlyphLook);
    DrawFlat(c, Circle({64, 66}, 15), kGold, kGlyphLook);
}

void PlusGlyph(Canvas& c, Rgba colour) {
    DrawFlat(c, Plus(kCentre, 52, 32), colour, kGlyphLook);
}

// One row of the design table. The glyph is a plain function pointer, so a glyph cannot carry
// state; its colour arrives as an argument, and DrawPortrait also darkens that colour for the
// badge.
struct Design {
    SoldierLook look;
    Glyph glyph;
    Rgba glyphColour;
};

// Each kind: uniform, headgear colour, accent, headgear, skin; its glyph and glyph colour.
const std::map<int32_t, Design>& Designs() {
    using H = Headgear;
    const auto hex = [](uint32_t rgb) { return Rgba::Hex(rgb); };
    // Built on the first call and kept until the program ends. The drawing callbacks made in
    // AddSoldierSprites hold references to these rows, so the map must stay static and unmodified.
    static const std::map<int32_t, Design> designs = {
        {1000, {{hex(0x2E4A7D), hex(0x2E4A7D), kGold, H::Cap, kLightSkin}, StarGlyph, kGold}},
        {1001,
         {{hex(0x6B7F3A), hex(0x56692C), hex(0xC9B458), H::Helmet, kTanSkin},
          RifleGlyph,
          hex(0x8A5A2B)}},
        {1002,
         {{hex(0x8A6A45), hex(0x6E5235), hex(0xD9412B), H::Helmet, kLightSkin},
          ShellGlyph,
          hex(0xD9412B)}},
        {1003,
         {{hex(0xA39157), hex(0x7D7040), hex(0x4E7A2E), H::Helmet, kDarkSkin},
          GrenadeGlyph,
          hex(0x5E8A34)}},
        {1004,
         {{hex(0x3E5E3A), hex(0x2F4A2C), hex(0xE0323A), H::Helmet, kLightSkin},
          CrosshairGlyph,
          hex(0xE0323A)}},
        {1005,
         {{hex(0x2F7F7A), hex(0x22605C), hex(0x9FF0E8), H::Helmet, kTanSkin},
          PierceGlyph,
          hex(0x1FA3A0)}},
        {1006,
         {{hex(0x7A2E2E), hex(0x5E2222), hex(0xD9A62E), H::Helmet, kDarkSkin},
          BeltGlyph,
          hex(0xD9A62E)}},
        {1007,
         {{hex(0x4A4A50), hex(0xE0662A), hex(0xFFB03A), H::Visor, kLightSkin},
          FlameGlyph,
          hex(0xFF7A1A)}},
        {1008,
         {{hex(0x3D3F8F), hex(0x2C2E70), hex(0x7FE8FF), H::Visor, kTanSkin},
          BoltGlyph,
          hex(0x7B8CFF)}},
        {1009,
         {{hex(0x9C2A3A), hex(0x7A1E2C), hex(0xFF8A5A), H::Helmet, kDarkSkin},
          DashGlyph,
          hex(0xFF5A3A)}},
        {1010,
         {{hex(0x6A3D8F), hex(0x4E2A6E), hex(0xE07BFF), H::Hood, kLightSkin},
          RuneGlyph,
          hex(0xB04DFF)}},
        {1011,
         {{hex(0x3A3F4A), hex(0x262A33), hex(0xFF2E4A), H::Visor, kTanSkin},
          LaserGlyph,
          hex(0xFF2E4A)}},
        {1012,
         {{hex(0xB89A62), hex(0x8E7646), hex(0x3FAF5A), H::Cap, kDarkSkin},
          RadioGlyph,
          hex(0x3FAF5A)}},
        {1013,
         {{hex(0x4A6A8F), hex(0x36506E), hex(0x9FD0FF), H::Helmet, kLightSkin},
          TriArrowGlyph,
          hex(0x3F7FD9)}},
        {1014,
         {{hex(0xBFDDF0), hex(0x8CC8E8), hex(0xFFFFFF), H::Hood, kLightSkin},
          SnowflakeGlyph,
          hex(0x3FB6F0)}},
        {1015,
         {{hex(0x2E3B33), hex(0x1F2A22), hex(0x2FD47A), H::Hood, kTanSkin},
          DropGlyph,
          hex(0x2FD47A)}},
        {1101,
         {{hex(0x4F8FCC), hex(0x8B5A2B), hex(0xA8E4FF), H::PilotCap, kLightSkin},
          WingsGlyph,
          hex(0x3F8FE0)}},
        {1201,
         {{hex(0x2F6FD0), hex(0x2556A8), kGold, H::Helmet, kTanSkin}, PlusGlyph, hex(0x4CD13A)}},
    };
    return designs;
}

// Paints back to front: frame, backdrop, highlight, bust, inner edge, badge, glyph. The gradient
// ends match the boxes: a half size of 60 around 64 gives 4 to 124, and 51 gives 13 to 115,
// leaving a frame 9 units wide.
void DrawPortrait(Canvas& canvas, const Design& design, Rgba quality) {
    DrawFlat(canvas, Box(kCentre, {60, 60}, 16),
             Vertical(4, quality.Lighter(0.3f), 124, quality.Darker(0.1f)), quality.Darker(0.5f),
             {4, 10, 0.4f, 0.1f, 0});
    const Shape inside = Box(kCentre, {51, 51}, 10);
    canvas.Fill(inside, Vertical(13, quality.Lighter(0.6f), 115, quality.Darker(0.25f)));
    canvas.Fill(Intersect(Circle({64, 58}, 34), inside), kWhite.WithAlpha(0.3f), 24.0f);
    DrawBust(canvas, design.look, inside);
    // Drawn after the bust so that the line stays unbroken where the bust meets the frame.
    canvas.Fill(Outline(inside, 1.5f), quality.Darker(0.45f));
    DrawFlat(canvas, Circle({99, 99}, 21), Rgba::Hex(0xFFF8E6), design.glyphColour.Darker(0.5f),
             {3, 6, 0, 0.12f, 0.3f});
    // Glyphs are written in full design-box coordinates; Inset places that drawing on the badge,
    // centred on the same point as its disc.
    canvas.Inset({99, 99}, 32, [&] { design.glyph(canvas, design.glyphColour); });
}

void DrawBlueGuy(Canvas& canvas) {
    const Shape disc = Circle(kCentre, 58);
    DrawFlat(canvas, disc, Vertical(6, Rgba::Hex(0xCFEBFF), 122, Rgba::Hex(0x6FB6F5)),
             Rgba::Hex(0x1F4F9A), {5, 12, 0.35f, 0.1f, 0.25f});
    // Borrows the uniform of soldier 1201, so changing that row changes this sprite too, and
    // removing it makes at() throw when the sprite is drawn.
    DrawBust(canvas, Designs().at(1201).look, disc);
}

}  // namespace

// Nothing is painted here: the recipes carry callbacks that run later, in WriteSprite. A throw
// leaves the recipes of earlier soldiers in the book, so the caller should drop the book then, as
// main does.
void AddSoldierSprites(SpriteBook& book, const std::vector<SoldierEntry>& soldiers) {
    for (const SoldierEntry& soldier : soldiers) {
        const auto design = Designs().find(soldier.id);
        if (design == Designs().end()) {
            throw std::invalid_argument("no portrait design for soldier " +
                                        std::to_string(soldier.id));
        }
        // Must come before the lookup, which does no bounds check of its own. Quality 4, for
        // example, reads index 3, purple, while 0 would wrap to a huge index.
        if (soldier.quality < 1 || soldier.quality > static_cast<int32_t>(kQualityColours.size())) {
            throw std::invalid_argument("soldier " + std::to_string(soldier.id) + " has quality " +
                                        std::to_string(soldier.quality) + ", outside 1.." +
                                        std::to_string(kQualityColours.size()));
        }
        const Rgba quality = kQualityColours[static_cast<size_t>(soldier.quality - 1)];
        book.push_back(
            Icon("UISprite/Soldier/SoldierIcon/" + std::to_string(soldier.id), 128,
                 [&d = design->second, quality](Canvas& c) { DrawPortrait(c, d, quality); }));
    }
    // Outside the loop, so it is added once, even for an empty soldier list.
    book.push_back(Icon("UISprite/Common/BlueGuy00", 128, DrawBlueGuy));
}

}  // namespace spritegen
