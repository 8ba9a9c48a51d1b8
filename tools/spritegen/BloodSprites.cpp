// The battle overlay's health-bar pieces: a light track and a white fill, both stretchable.
// The game tints each bar by the unit's side, applying one colour to both, so the track is
// drawn dark enough to stay apart from the fill under any tint.
#include <string>

#include "Painter.h"
#include "Shape.h"
#include "SpriteBook.h"

namespace spritegen {
namespace {

std::string Battle(const std::string& name) {
    return "UISprite/Battle/" + name;
}

}  // namespace

void AddBloodSprites(SpriteBook& book) {
    const Vec2 middle{16, 8};
    book.push_back(Sliced(Battle("blood_bg"), 32, 16, {6, 6, 6, 6}, [middle](Canvas& c) {
        const Shape track = Box(middle, {15, 7}, 5);
        c.Fill(Grow(track, 0.8f), Rgba::Hex(0x05080E).WithAlpha(0.9f));
        c.Fill(track, Vertical(1, Rgba::Hex(0x3A3F48), 15, Rgba::Hex(0x2A2E36)));
    }));
    book.push_back(Sliced(Battle("blood_fill"), 32, 16, {6, 6, 6, 6}, [middle](Canvas& c) {
        const Shape bar = Box(middle, {14, 6}, 4);
        c.Fill(bar, Vertical(2, kWhite, 14, Rgba::Hex(0xC8C8C8)));
        DrawShine(c, bar, {0, 3, 0.45f, 0.1f, 0});
    }));
}

}  // namespace spritegen
