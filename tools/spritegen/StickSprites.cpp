// The navigation bar: the strip under the tabs, one icon per tab in two states (switched on: a
// white glyph on a lit golden plate; off: a pale glyph on a dim plate) and the glass bubble
// that carries the floating reward.
#include <cmath>
#include <string>
#include <vector>

#include "Emblems.h"
#include "SpriteBook.h"

namespace spritegen {
namespace {

const Rgba kAmber = Rgba::Hex(0xF2A51E);
const Rgba kSlate = Rgba::Hex(0x46526E);
const Rgba kMist = Rgba::Hex(0xAEB8CC);
const Rgba kInk = Rgba::Hex(0x1A2438);
const Rgba kSky = Rgba::Hex(0x8FD8FF);

std::string Stick(const std::string& name) {
    return "UISprite/StickWindow/" + name;
}

// A shopping cart: a slotted basket on a frame with a handle and two wheels.
Shape Cart() {
    const Shape basket = Subtract(Polygon({{32, 36}, {110, 36}, {98, 78}, {42, 78}}),
                                  Union({Box({58, 57}, {3, 13}), Box({78, 57}, {3, 13})}));
    return Union({basket, Capsule({12, 24}, {26, 28}, 6), Capsule({26, 28}, {42, 88}, 6),
                  Capsule({42, 88}, {100, 88}, 6), Circle({50, 106}, 10), Circle({92, 106}, 10)});
}

// A five-pointed star over an upward chevron: a perk that rises.
Shape RisingStar() {
    return Union(
        {Star({64, 56}, 34, 15, 5),
         Subtract(Polygon({{34, 108}, {64, 86}, {94, 108}, {94, 118}, {64, 96}, {34, 118}}),
                  Box({64, 124}, {40, 2}))});
}

// Two swords crossed over each other, points up, each with a guard across its hilt and a
// round pommel.
Shape CrossedSwords() {
    std::vector<Shape> parts;
    for (const float side : {-1.0f, 1.0f}) {
        const Vec2 tip{64 + side * 42, 14};
        const Vec2 hilt{64 - side * 28, 90};
        const Vec2 pommel{64 - side * 38, 108};
        const Vec2 along = hilt - tip;
        const float length = std::sqrt(along.x * along.x + along.y * along.y);
        const Vec2 across{-along.y / length * 18, along.x / length * 18};
        parts.push_back(Capsule(tip, hilt, 9));
        parts.push_back(Capsule(hilt, pommel, 6));
        parts.push_back(Capsule(hilt + across, hilt - across, 6.5f));
        parts.push_back(Circle(pommel, 9));
    }
    return Union(std::move(parts));
}

// A soldier's head and shoulders under a helmet, parted by thin gaps at the neck and brim.
Shape Trooper() {
    const Shape figure = Union({Circle({64, 64}, 22), Box({64, 112}, {44, 22}, 18),
                                Intersect(Circle({64, 56}, 30), Box({64, 38}, {32, 20})),
                                Box({64, 56}, {36, 5}, 4)});
    const Shape gaps = Union({Box({64, 63}, {24, 2.5f}), Arc({64, 64}, 27, 30, 150, 2.5f)});
    return Subtract(figure, gaps);
}

// A castle gate: two towers with battlements round an arched doorway.
Shape Gate() {
    std::vector<Shape> parts{Box({64, 80}, {40, 32}, 3)};
    for (const float x : {30.0f, 98.0f}) parts.push_back(Box({x, 66}, {14, 46}, 3));
    for (const float x : {20.0f, 40.0f, 88.0f, 108.0f}) parts.push_back(Box({x, 16}, {5, 6}));
    const Shape door = Union({Box({64, 96}, {16, 16}), Circle({64, 80}, 16)});
    return Subtract(Union(std::move(parts)), door);
}

struct TabIcon {
    const char* name;
    Shape (*glyph)();
};

constexpr TabIcon kTabs[] = {
    {"tab_shop", Cart},       {"tab_perk", RisingStar}, {"tab_battle", CrossedSwords},
    {"tab_soldier", Trooper}, {"tab_instance", Gate},
};

void DrawTab(Canvas& canvas, const Shape& glyph, bool on) {
    const Shape plate = Box(kCentre, {58, 58}, 22);
    if (on) {
        DrawFlat(canvas, plate, Vertical(8, kAmber.Lighter(0.35f), 120, kAmber.Darker(0.1f)),
                 kAmber.Darker(0.55f), {5, 14, 0.35f, 0.15f, 0.3f});
    } else {
        DrawFlat(canvas, plate, Vertical(8, kSlate.Lighter(0.1f), 120, kSlate.Darker(0.2f)), kInk,
                 {4, 10, 0.15f, 0.1f, 0.2f});
    }
    canvas.Inset(kCentre, 84, [&] {
        DrawFlat(canvas, glyph, on ? kWhite : kMist, on ? kAmber.Darker(0.6f) : kInk,
                 {5, 8, 0, on ? 0.12f : 0.05f, 0});
    });
}

void AddTabIcons(SpriteBook& book) {
    for (const TabIcon& tab : kTabs) {
        for (const bool on : {true, false}) {
            book.push_back(Icon(Stick(std::string(tab.name) + (on ? "_on" : "_off")), 128,
                                [glyph = tab.glyph, on](Canvas& c) { DrawTab(c, glyph(), on); }));
        }
    }
}

// A night-blue strip that stretches, lit along its upper edge.
void AddTabBar(SpriteBook& book) {
    book.push_back(Sliced(Stick("tab_bar"), 64, 64, {20, 20, 20, 20}, [](Canvas& c) {
        c.Fill(Box({32, 32}, {32, 32}), Vertical(0, Rgba::Hex(0x27314D), 64, Rgba::Hex(0x141B2C)));
        c.Fill(Box({32, 3}, {32, 3}), kAmber.WithAlpha(0.9f));
        c.Fill(Box({32, 9}, {32, 3}), kWhite.WithAlpha(0.08f), 3.0f);
    }));
}

// A glass sphere: a faint sky tint, a brighter rim, and a highlight on its upper left.
void AddBubble(SpriteBook& book) {
    book.push_back(Icon(Stick("bubble"), 160, [](Canvas& c) {
        const Shape sphere = Circle(kCentre, 58);
        c.Fill(sphere, Gradient({64, 6}, kSky.WithAlpha(0.22f), {64, 122}, kSky.WithAlpha(0.42f)));
        c.Fill(Outline(sphere, 2.5f), kWhite.WithAlpha(0.85f));
        c.Fill(Outline(Circle(kCentre, 53), 3.0f), kSky.WithAlpha(0.5f), 3.0f);
        c.Fill(Arc(kCentre, 46, 195, 255, 5), kWhite.WithAlpha(0.8f), 2.0f);
        c.Fill(Circle({40, 36}, 5), kWhite.WithAlpha(0.9f));
        c.Fill(Arc(kCentre, 48, 20, 60, 2.5f), kWhite.WithAlpha(0.45f), 2.0f);
    }));
}

}  // namespace

void AddStickSprites(SpriteBook& book) {
    AddTabBar(book);
    AddTabIcons(book);
    AddBubble(book);
}

}  // namespace spritegen
