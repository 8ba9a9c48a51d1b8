// The in-battle shop and pick window's sprites: the title plate, the glow behind the video-for-
// gold button, the price tag, the "taken" stamp and the back of a face-down soldier card.
#include <string>

#include "Emblems.h"
#include "SpriteBook.h"

namespace spritegen {
namespace {

// Appends five stretchable sprites to the book, each built from rounded boxes around one centre
// and painted back to front when the sprite is written. Coordinates are pixels, so a new size
// means moving boxes and gradient ends together. Whatever lies between the 9-slice borders
// stretches, so corner radii and borders depend on each other.
const Rgba kPlate = Rgba::Hex(0xE07A2A);
const Rgba kStampRed = Rgba::Hex(0xD8303A);
const Rgba kCardNavy = Rgba::Hex(0x1E2E52);
const Rgba kCardLine = Rgba::Hex(0x7FA8E8);

std::string Rogue(const std::string& name) {
    return "UISprite/RogueChooseWindow/" + name;
}

void AddTitlePlate(SpriteBook& book) {
    book.push_back(Sliced(Rogue("title_band"), 256, 96, {48, 30, 48, 30}, [](Canvas& c) {
        const Shape plate = Box({128, 46}, {122, 38}, 22);
        // The gradient ends are the plate's own edges: 46 - 38 = 8 and 46 + 38 = 84.
        DrawFlat(c, plate, Vertical(8, kPlate.Lighter(0.3f), 84, kPlate.Darker(0.1f)),
                 kPlate.Darker(0.55f), {4, 14, 0.35f, 0.15f, 0.3f});
        c.Fill(Outline(Box({128, 46}, {112, 28}, 14), 1.2f), kWhite.WithAlpha(0.45f));
    }));
}

void AddGlow(SpriteBook& book) {
    book.push_back(Sliced(Rogue("btn_glow"), 256, 128, {96, 56, 96, 56}, [](Canvas& c) {
        // A corner radius equal to the half height turns the box into a pill. The paler core below
        // is 10 units smaller on every side and painted second, so gold remains around it.
        c.Fill(Box({128, 64}, {96, 36}, 36), kGold.WithAlpha(0.55f), 26.0f);
        c.Fill(Box({128, 64}, {86, 26}, 26), Rgba::Hex(0xFFF0A0).WithAlpha(0.5f), 10.0f);
    }));
}

void AddPriceTag(SpriteBook& book) {
    // The side borders match the round ends: the pill starts at x 4 and its radius is 22, so the
    // curve is over at 26.
    book.push_back(Sliced(Rogue("price_tag"), 128, 56, {26, 22, 26, 22}, [](Canvas& c) {
        const Shape pill = Box({64, 27}, {60, 23}, 22);
        DrawFlat(c, pill, Vertical(4, Rgba::Hex(0x3A4666), 50, Rgba::Hex(0x1A2238)), kGold,
                 {3, 8, 0.25f, 0.1f, 0.25f});
    }));
}

void AddStamp(SpriteBook& book) {
    book.push_back(Sliced(Rogue("stamp_taken"), 160, 72, {30, 26, 30, 26}, [](Canvas& c) {
        const Vec2 middle{80, 36};
        // Plain fills instead of the house style, so there is no light band or shadow; at 0.82
        // opacity, what lies beneath still shows faintly.
        c.Fill(Box(middle, {74, 30}, 14), kStampRed.WithAlpha(0.82f));
        c.Fill(Outline(Box(middle, {74, 30}, 14), 2.5f), kStampRed.Darker(0.45f));
        c.Fill(Outline(Box(middle, {66, 22}, 9), 1.6f), kWhite.WithAlpha(0.85f));
    }));
}

void AddCardBack(SpriteBook& book) {
    // The 30-pixel border holds the corners of all three boxes: the innermost starts at 20 and,
    // with a radius of 7, its curve ends at 27.
    book.push_back(Sliced(Rogue("card_back"), 128, 160, {30, 30, 30, 30}, [](Canvas& c) {
        const Vec2 middle{64, 80};
        DrawFlat(c, Box(middle, {61, 77}, 16),
                 Vertical(4, kCardNavy.Lighter(0.15f), 156, kCardNavy), Rgba::Hex(0x0C1426),
                 {3, 10, 0.2f, 0.1f, 0});
        c.Fill(Outline(Box(middle, {50, 66}, 10), 2.0f), kCardLine.WithAlpha(0.8f));
        c.Fill(Outline(Box(middle, {44, 60}, 7), 1.0f), kCardLine.WithAlpha(0.4f));
    }));
}

}  // namespace

void AddRogueSprites(SpriteBook& book) {
    AddTitlePlate(book);
    AddGlow(book);
    AddPriceTag(book);
    AddStamp(book);
    AddCardBack(book);
}

}  // namespace spritegen
