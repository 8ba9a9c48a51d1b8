// The settings pop-up and the bonus keypad: the music, sound and language badges, the leave
// and exit marks of their buttons, the keypad's key, display slot, gift, back-space and reset
// marks.
#include <string>

#include "Emblems.h"
#include "SpriteBook.h"

namespace spritegen {
namespace {

const Rgba kViolet = Rgba::Hex(0x7A5CE8);
const Rgba kTeal = Rgba::Hex(0x22B8A8);
const Rgba kBlue = Rgba::Hex(0x2F8FE8);
const Rgba kRed = Rgba::Hex(0xE8453C);
const Rgba kInk = Rgba::Hex(0x1A2438);
const Rgba kKeyFace = Rgba::Hex(0xF4F7FC);

const Look kBadge{5, 14, 0.35f, 0.15f, 0.25f};
const Look kGlyph{3, 6, 0, 0.12f, 0};

std::string Settings(const std::string& name) {
    return "UISprite/SettingPopupWindow/" + name;
}

// A beamed pair of quavers.
Shape Notes() {
    return Union({Ellipse({44, 92}, {15, 11}), Ellipse({86, 84}, {15, 11}), Box({56, 62}, {4, 30}),
                  Box({98, 54}, {4, 30}), Polygon({{52, 30}, {102, 20}, {102, 36}, {52, 46}})});
}

// A loudspeaker with two sound waves.
Shape Speaker() {
    return Union({Box({34, 64}, {12, 16}, 2), Polygon({{40, 50}, {66, 28}, {66, 100}, {40, 78}}),
                  Arc({66, 64}, 20, -45, 45, 5), Arc({66, 64}, 36, -50, 50, 5)});
}

// A globe: a ring with a meridian, an equator and two parallels.
Shape Globe() {
    const Shape ring = Outline(Circle(kCentre, 40), 5);
    return Union(
        {ring, Outline(Ellipse(kCentre, {16, 40}), 4), Box(kCentre, {40, 3}),
         Intersect(Union({Box({64, 44}, {40, 3}), Box({64, 84}, {40, 3})}), Circle(kCentre, 40))});
}

// A house: a roof over a walled room with a door.
Shape House() {
    const Shape body = Union({Polygon({{64, 18}, {112, 62}, {16, 62}}), Box({64, 84}, {34, 26})});
    return Subtract(body, Box({64, 96}, {10, 14}, 3));
}

// A door ajar with an arrow leaving through it.
Shape ExitDoor() {
    const Shape frame = Subtract(Box({48, 64}, {30, 46}, 4), Box({48, 64}, {20, 36}));
    return Union({frame, Polygon({{30, 30}, {58, 40}, {58, 104}, {30, 100}}),
                  Arrow({66, 64}, {118, 64}, 16)});
}

// A wrapped present with a bow.
Shape GiftBox() {
    return Union({Box({64, 86}, {40, 30}, 4), Box({64, 50}, {46, 10}, 4),
                  Ellipse({46, 30}, {18, 11}), Ellipse({82, 30}, {18, 11})});
}

Shape GiftRibbon() {
    return Union({Box({64, 78}, {8, 38}), Circle({64, 36}, 8)});
}

// A back-space key: a pointed tag with a cross in it.
Shape BackSpaceMark() {
    const Shape tag = Polygon({{12, 64}, {44, 26}, {116, 26}, {116, 102}, {44, 102}});
    const Shape cross = Union({Rotate(Box({78, 64}, {20, 5}), {78, 64}, 45),
                               Rotate(Box({78, 64}, {20, 5}), {78, 64}, -45)});
    return Subtract(tag, cross);
}

// A circular arrow turning clockwise.
Shape ResetMark() {
    return Union({Arc(kCentre, 38, -60, 220, 8), Polygon({{92, 14}, {112, 50}, {74, 50}})});
}

void AddBadge(SpriteBook& book, const std::string& name, Rgba colour, Shape glyph) {
    book.push_back(Icon(Settings(name), 96, [colour, glyph = std::move(glyph)](Canvas& c) {
        DrawFlat(c, Circle(kCentre, 58), Vertical(8, colour.Lighter(0.3f), 120, colour),
                 colour.Darker(0.55f), kBadge);
        c.Inset(kCentre, 96, [&] { DrawFlat(c, glyph, kWhite, kInk.WithAlpha(0.6f), kGlyph); });
    }));
}

void AddMark(SpriteBook& book, const std::string& name, Shape glyph) {
    book.push_back(Icon(Settings(name), 64, [glyph = std::move(glyph)](Canvas& c) {
        DrawFlat(c, glyph, kWhite, kInk.WithAlpha(0.7f), kGlyph);
    }));
}

void AddKeypad(SpriteBook& book) {
    // A raised key: a pale face over a blue-grey lip.
    book.push_back(Sliced(Settings("key_digit"), 96, 96, {26, 30, 26, 22}, [](Canvas& c) {
        const Shape face = Box({48, 44}, {43, 40}, 18);
        const Shape lip = Box({48, 50}, {43, 40}, 18);
        c.Fill(Grow(Union({face, lip}), 3), Rgba::Hex(0x3A4A66));
        c.Fill(lip, Rgba::Hex(0x9AAAC4));
        c.Fill(face, Vertical(4, kWhite, 84, kKeyFace.Darker(0.06f)));
        DrawShine(c, face, {0, 12, 0.4f, 0, 0});
    }));
    // A recessed display cell with a light underline where the digit sits.
    book.push_back(Sliced(Settings("input_slot"), 80, 96, {24, 24, 24, 24}, [](Canvas& c) {
        const Shape cell = Box({40, 48}, {37, 45}, 14);
        c.Fill(cell, Vertical(2, Rgba::Hex(0x0E1626), 94, Rgba::Hex(0x24324C)));
        c.Fill(Outline(Box({40, 48}, {35.5f, 43.5f}, 12.5f), 1.5f), Rgba::Hex(0x6A8AC0));
        c.Fill(Box({40, 78}, {18, 2.5f}, 2), Rgba::Hex(0x8FD0FF).WithAlpha(0.8f));
    }));
    book.push_back(Icon(Settings("icon_gift"), 128, [](Canvas& c) {
        DrawFlat(c, GiftBox(), Vertical(20, kRed.Lighter(0.25f), 116, kRed), kRed.Darker(0.55f),
                 {4, 10, 0.35f, 0.15f, 0.25f});
        DrawFlat(c, GiftRibbon(), kGold, kGold.Darker(0.5f), Fine(2.5f));
    }));
    AddMark(book, "icon_backspace", BackSpaceMark());
    AddMark(book, "icon_reset", ResetMark());
}

}  // namespace

void AddSettingSprites(SpriteBook& book) {
    AddBadge(book, "icon_music", kViolet, Notes());
    AddBadge(book, "icon_sound", kTeal, Speaker());
    AddBadge(book, "icon_language", kBlue, Globe());
    AddMark(book, "icon_home", House());
    AddMark(book, "icon_exit", ExitDoor());
    AddKeypad(book);
}

}  // namespace spritegen
