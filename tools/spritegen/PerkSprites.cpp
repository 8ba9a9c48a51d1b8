// The sprites of the perk page: the card behind each perk, the burst that flashes around a
// perk's icon when it rises, and the halo behind the large rank badge.
#include <string>
#include <vector>

#include "Emblems.h"
#include "Painter.h"
#include "SpriteBook.h"

namespace spritegen {
namespace {

const Rgba kCardBlue = Rgba::Hex(0x2B4C86);
const Rgba kCardRim = Rgba::Hex(0x0E1A33);

std::string Perk(const std::string& name) {
    return "UISprite/PerkWindow/" + name;
}

// A blue card lighter at the top with a thin gold inner line, 96 x 128; the middle stretches.
void DrawPerkCard(Canvas& canvas) {
    const Shape card = Box({48, 64}, {45, 61}, 14);
    DrawFlat(canvas, card, Vertical(4, kCardBlue.Lighter(0.25f), 124, kCardBlue.Darker(0.2f)),
             kCardRim, {3, 10, 0.3f, 0.15f, 0});
    canvas.Fill(Outline(Box({48, 64}, {38, 54}, 9), 1.0f), kGold.WithAlpha(0.45f));
}

// A ring of light with eight sparkles on it; the middle stays clear for the icon below.
void DrawLevelUpBurst(Canvas& canvas) {
    canvas.Fill(Subtract(Circle(kCentre, 58), Circle(kCentre, 40)), kGold.WithAlpha(0.35f), 10.0f);
    canvas.Fill(Outline(Circle(kCentre, 48), 2.5f), kGold.Lighter(0.5f).WithAlpha(0.9f), 2.0f);
    for (int i = 0; i < 8; ++i) {
        const float at = 45.0f * static_cast<float>(i) + 22.5f;
        const float size = i % 2 == 0 ? 11.0f : 7.0f;
        const Vec2 spot = OnCircle(kCentre, 50, at);
        canvas.Fill(Circle(spot, size), kWhite.WithAlpha(0.35f), 6.0f);
        canvas.Fill(Star(spot, size, size * 0.3f, 4), kWhite, 1.5f);
    }
}

// Soft rays of gold round a bright centre that fades out.
void DrawRankHalo(Canvas& canvas) {
    std::vector<Shape> rays;
    for (int i = 0; i < 12; ++i) {
        const float at = 30.0f * static_cast<float>(i);
        rays.push_back(
            Polygon({kCentre, OnCircle(kCentre, 62, at - 6.0f), OnCircle(kCentre, 62, at + 6.0f)}));
    }
    canvas.Fill(Intersect(Union(rays), Circle(kCentre, 60)), kGold.WithAlpha(0.22f), 6.0f);
    for (int ring = 0; ring < 5; ++ring) {
        const float radius = 44.0f - 8.0f * static_cast<float>(ring);
        canvas.Fill(Circle(kCentre, radius), kGold.Lighter(0.4f).WithAlpha(0.1f), 12.0f);
    }
}

}  // namespace

void AddPerkSprites(SpriteBook& book) {
    book.push_back(Sliced(Perk("perk_card"), 96, 128, {22, 22, 22, 22}, DrawPerkCard));
    book.push_back(Icon(Perk("perk_levelup"), 256, DrawLevelUpBurst));
    book.push_back(Icon(Perk("rank_halo"), 256, DrawRankHalo));
}

}  // namespace spritegen
