// The sprites of the soldier pages: the attack and fire-rate marks, the chip mark of the chip
// video, the group title plate of the roster and the glow behind the lucky level-up button.
#include <string>

#include "Emblems.h"
#include "Painter.h"
#include "SpriteBook.h"

namespace spritegen {
namespace {

const Rgba kSteel = Rgba::Hex(0xB8C4D6);
const Rgba kFlame = Rgba::Hex(0xFF8F1F);
const Rgba kChipBlue = Rgba::Hex(0x3FA8F0);
const Rgba kPlate = Rgba::Hex(0x2E4A78);

std::string Roster(const std::string& name) {
    return "UISprite/SoldierWindow/" + name;
}

// A sword pointing up and to the right, on a dark red disc.
void DrawAttackMark(Canvas& canvas) {
    DrawFlat(canvas, Circle(kCentre, 58), Rgba::Hex(0xC8323A), {4, 12, 0.3f, 0.15f, 0.25f});
    const Shape blade = Polygon({{40, 88}, {86, 42}, {98, 30}, {94, 46}, {48, 96}});
    const Shape guard = Capsule({32, 76}, {52, 96}, 6);
    const Shape grip = Capsule({38, 90}, {28, 100}, 5);
    DrawFlat(canvas, blade, kSteel, Rgba::Hex(0x3A4658), Fine(3));
    DrawFlat(canvas, Union({guard, grip}), kGold, Rgba::Hex(0x7A4A10), Fine(3));
}

// A bolt on an orange disc: how fast the soldier fires.
void DrawFireRateMark(Canvas& canvas) {
    DrawFlat(canvas, Circle(kCentre, 58), kFlame, {4, 12, 0.3f, 0.15f, 0.25f});
    canvas.Inset(kCentre, 84,
                 [&] { DrawFlat(canvas, Bolt(), kWhite, Rgba::Hex(0x8A4A0A), Fine(4)); });
}

// A soldier chip: a tilted card with a star.
void DrawChipMark(Canvas& canvas) {
    const Shape card = Rotate(Box(kCentre, {34, 46}, 8), kCentre, 12);
    DrawFlat(canvas, card, Vertical(18, kChipBlue.Lighter(0.3f), 110, kChipBlue),
             Rgba::Hex(0x0F3F70), {4, 10, 0.35f, 0.15f, 0.3f});
    DrawFlat(canvas, Rotate(Star(kCentre, 22, 10, 5), kCentre, 12), kGold, Fine(2));
}

// A dark plate with a light rim, 128 x 48; the middle stretches.
void DrawTitlePlate(Canvas& canvas) {
    const Shape plate = Box({64, 24}, {61, 20}, 12);
    DrawFlat(canvas, plate, Vertical(4, kPlate.Lighter(0.2f), 44, kPlate), Rgba::Hex(0x101C30),
             {3, 8, 0.3f, 0.15f, 0});
    canvas.Fill(Outline(Box({64, 24}, {55, 14}, 8), 1.0f), kWhite.WithAlpha(0.3f));
}

// A soft golden halo that fades to nothing at the edges.
void DrawGlow(Canvas& canvas) {
    for (int ring = 0; ring < 6; ++ring) {
        const float radius = 60.0f - 8.0f * static_cast<float>(ring);
        canvas.Fill(Ellipse(kCentre, {radius, radius * 0.55f}), kGold.WithAlpha(0.12f), 14.0f);
    }
}

}  // namespace

void AddRosterSprites(SpriteBook& book) {
    book.push_back(Icon(Roster("icon_atk"), 64, DrawAttackMark));
    book.push_back(Icon(Roster("icon_firerate"), 64, DrawFireRateMark));
    book.push_back(Icon(Roster("icon_chip"), 64, DrawChipMark));
    book.push_back(Icon(Roster("btn_glow"), 256, DrawGlow));
    book.push_back(Sliced(Roster("title_plate"), 128, 48, {20, 20, 20, 20}, DrawTitlePlate));
}

}  // namespace spritegen
