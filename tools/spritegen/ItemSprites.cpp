// Currencies, chests, the random card and the chest slot frames.
#include "Emblems.h"
#include "SpriteBook.h"

namespace spritegen {
namespace {

// A column of `coins` coins seen from the side, the lowest resting at `base`.
void DrawCoinColumn(Canvas& canvas, float x, float base, int coins) {
    // Coins are drawn from the lowest up, so each new one covers the top face of the one below.
    // The value of `base` is the centre of the lowest coin's top face; its side reaches 17 units
    // further down. With base 84 and 7 coins, the top faces run from y 84 to y 36.
    constexpr float kRx = 24, kRy = 9, kThickness = 8;
    const Rgba rim = kGold.Darker(0.5f);
    for (int i = 0; i < coins; ++i) {
        const float y = base - kThickness * static_cast<float>(i);
        const Shape top = Ellipse({x, y}, {kRx, kRy});
        // The side is a box one thickness high closed by a second ellipse, which gives the rounded
        // front edge. It is joined with the top before outlining, so the dark rim goes round the
        // whole coin.
        const Shape side = Union({Box({x, y + kThickness / 2}, {kRx, kThickness / 2}),
                                  Ellipse({x, y + kThickness}, {kRx, kRy})});
        DrawFlat(canvas, Union({top, side}), kGold.Darker(0.12f), rim, {3, 4, 0, 0.1f, 0});
        canvas.Fill(top, Vertical(y - kRy, kGold.Lighter(0.4f), y + kRy, kGold));
        canvas.Fill(Outline(Ellipse({x, y}, {kRx * 0.68f, kRy * 0.68f}), 1.2f),
                    kGold.Darker(0.25f));
    }
}

void DrawCoinPile(Canvas& canvas) {
    canvas.Fill(Ellipse({64, 112}, {56, 9}), kBlack.WithAlpha(0.2f), 6.0f);
    // The columns overlap in x, so the rear one, with the smallest base, goes first and the two
    // lower, nearer ones cover its sides.
    DrawCoinColumn(canvas, 64, 84, 7);
    DrawCoinColumn(canvas, 36, 98, 4);
    DrawCoinColumn(canvas, 92, 102, 3);
}

void DrawRandomCard(Canvas& canvas) {
    DrawFlat(canvas, Box(kCentre, {42, 56}, 10),
             Vertical(8, Rgba::Hex(0x9A6CFF), 120, Rgba::Hex(0x4A2AB8)), Rgba::Hex(0x24115E),
             {5, 12, 0.35f, 0.15f, 0.25f});
    canvas.Fill(Outline(Box(kCentre, {34, 48}, 6), 1.5f), kWhite.WithAlpha(0.35f));
    // The two corners mirror each other through the centre: 128 - 36 = 92 and 128 - 22 = 106.
    for (const Vec2 corner : {Vec2{36, 22}, Vec2{92, 106}}) {
        canvas.Fill(Star(corner, 6, 2, 4), kWhite.WithAlpha(0.6f));
    }
    // The arc runs clockwise from 195 degrees over the top to 90, a sweep of 255, and ends at {64,
    // 63}, exactly where the stem begins. Moving the arc or changing its radius means moving the
    // stem too.
    const Shape mark = Union({Arc({64, 48}, 15, 195, 90, 6.5f), Capsule({64, 63}, {64, 73}, 6.5f),
                              Circle({64, 92}, 7.5f)});
    DrawFlat(canvas, mark, Rgba::Hex(0xFFE14A), Rgba::Hex(0x5A3A00), {4, 6, 0.4f, 0.1f, 0});
}

void DrawSlotFrame(Canvas& canvas, Rgba top, Rgba bottom, Rgba edge) {
    // With a 4-unit outline the frame fills the box. Its corner ends at 20 and that of the inner
    // line at 24, so the border of 28 used in AddItemSprites keeps both curves out of the
    // stretched part.
    DrawFlat(canvas, Box(kCentre, {60, 60}, 16), Vertical(4, top, 124, bottom), edge,
             {4, 10, 0.45f, 0.1f, 0});
    canvas.Fill(Outline(Box(kCentre, {50, 50}, 10), 1.5f), edge.WithAlpha(0.4f));
}

}  // namespace

void AddItemSprites(SpriteBook& book) {
    // DrawCoin needs nothing but the canvas and is passed directly; DrawGem also takes a colour,
    // so a lambda supplies it.
    book.push_back(Icon("UISprite/StickWindow/icon_gold", 128, DrawCoin));
    book.push_back(Icon("UISprite/StickWindow/icon_diamond", 128,
                        [](Canvas& c) { DrawGem(c, Rgba::Hex(0x2FD8F0)); }));
    book.push_back(Icon("UISprite/Common/goldStack", 128, DrawCoinPile));
    book.push_back(Icon("UISprite/ToBattleWindow/icon_chest00", 128, [](Canvas& c) {
        // Two colours leave the jewel at its transparent default, so this chest has no stone,
        // unlike the next.
        DrawChest(c, {Rgba::Hex(0x6C7E96), Rgba::Hex(0xDCE4EC)});
    }));
    book.push_back(Icon("UISprite/ToBattleWindow/icon_chest01", 128, [](Canvas& c) {
        DrawChest(c, {Rgba::Hex(0xB0432E), kGold, Rgba::Hex(0x2FA8F0)});
    }));
    book.push_back(Icon("UISprite/ToBattleWindow/card_random", 128, DrawRandomCard));
    const Border frame{28, 28, 28, 28};
    book.push_back(
        Sliced("UISprite/ToBattleWindow/frame_white_chest", 128, 128, frame, [](Canvas& c) {
            DrawSlotFrame(c, Rgba::Hex(0xFFFFFF), Rgba::Hex(0xDCE4EE), Rgba::Hex(0x7F90A6));
        }));
    book.push_back(
        Sliced("UISprite/ToBattleWindow/frame_blue_chest", 128, 128, frame, [](Canvas& c) {
            DrawSlotFrame(c, Rgba::Hex(0x6FB6F5), Rgba::Hex(0x2F7FD6), Rgba::Hex(0x164C8C));
        }));
}

}  // namespace spritegen
