// The victory banner (rays and ribbon) and the level result's parts: the multiplier bar with
// its seven zones (x3, x5, x8, x25, x8, x5, x3 from left to right, as wide as the pointer's
// zones), the pointer, and the sockets and marks of the sure-x25 progress.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Emblems.h"
#include "Painter.h"
#include "SpriteBook.h"

namespace spritegen {
namespace {

const Rgba kRibbonRed = Rgba::Hex(0xE23B3B);
const Rgba kNight = Rgba::Hex(0x1A2438);

// A sprite of its own pixel size, drawn one unit per pixel.
SpriteRecipe Plain(std::string path, int width, int height, std::function<void(Canvas&)> draw) {
    return {std::move(path), width, height, 1.0f, std::nullopt, std::move(draw)};
}

void AddVictoryBanner(SpriteBook& book) {
    book.push_back(Icon("UISprite/VictoryWindow/victory_rays", 512, [](Canvas& c) {
        c.Fill(Circle(kCentre, 60), kGold.WithAlpha(0.25f), 40.0f);
        std::vector<Shape> rays;
        for (int i = 0; i < 16; ++i) {
            const float at = 22.5f * static_cast<float>(i);
            rays.push_back(Polygon(
                {kCentre, OnCircle(kCentre, 64, at - 5.0f), OnCircle(kCentre, 64, at + 5.0f)}));
        }
        c.Fill(Intersect(Union(rays), Circle(kCentre, 62)), kGold.Lighter(0.4f).WithAlpha(0.5f),
               2.0f);
    }));
    book.push_back(Plain("UISprite/VictoryWindow/victory_ribbon", 640, 200, [](Canvas& c) {
        // Two tails behind the band, folded under its ends.
        const Shape leftTail = Polygon({{8, 70}, {120, 70}, {120, 170}, {8, 170}, {48, 120}});
        const Shape rightTail = MirrorX(leftTail, 320);
        c.Fill(Union({leftTail, rightTail}), kRibbonRed.Darker(0.35f));
        const Shape folds = Union({Polygon({{88, 150}, {120, 150}, {120, 176}}),
                                   Polygon({{552, 150}, {520, 150}, {520, 176}})});
        c.Fill(folds, kRibbonRed.Darker(0.6f));
        const Shape band = Box({320, 96}, {232, 58}, 10);
        DrawFlat(c, band, Vertical(38, kRibbonRed.Lighter(0.25f), 154, kRibbonRed),
                 kRibbonRed.Darker(0.55f), {5, 14, 0.35f, 0.15f, 0});
        c.Fill(Outline(Box({320, 96}, {220, 46}, 6), 1.5f), kGold.WithAlpha(0.85f));
    }));
}

// The zones of the bar in pixels from its left edge, as the pointer's local x from -300.
struct Zone {
    float from;
    float to;
    Rgba colour;
};

void AddMultiplierBar(SpriteBook& book) {
    book.push_back(Plain("UISprite/SingleResultWindow/multiplier_bar", 600, 64, [](Canvas& c) {
        const Rgba x3 = Rgba::Hex(0x4F86C6);
        const Rgba x5 = Rgba::Hex(0x39B54A);
        const Rgba x8 = Rgba::Hex(0xF28C28);
        const Rgba x25 = Rgba::Hex(0xE8453C);
        const Zone zones[] = {{0, 81, x3},    {81, 183, x5},  {183, 268, x8}, {268, 332, x25},
                              {332, 417, x8}, {417, 519, x5}, {519, 600, x3}};
        const Shape bar = Box({300, 32}, {298, 30}, 14);
        c.Fill(Grow(bar, 2), kNight);
        for (const Zone& zone : zones) {
            const Shape part = Intersect(
                bar, Box({(zone.from + zone.to) / 2, 32}, {(zone.to - zone.from) / 2, 32}));
            c.Fill(part, Vertical(2, zone.colour.Lighter(0.3f), 62, zone.colour.Darker(0.15f)));
        }
        for (const Zone& zone : zones) {
            if (zone.from > 0) c.Fill(Box({zone.from, 32}, {1.2f, 30}), kNight.WithAlpha(0.7f));
        }
        DrawShine(c, bar, {0, 12, 0.3f, 0.2f, 0});
    }));
    book.push_back(Icon("UISprite/SingleResultWindow/pointer", 64, [](Canvas& c) {
        const Shape tip = Polygon({{28, 20}, {100, 20}, {64, 108}});
        DrawFlat(c, Union({tip, Box({64, 22}, {36, 10}, 6)}), kWhite, kNight, {6, 12, 0, 0.2f, 0});
    }));
    book.push_back(Icon("UISprite/SingleResultWindow/progress_socket", 48, [](Canvas& c) {
        c.Fill(Circle(kCentre, 52), kNight.WithAlpha(0.8f));
        c.Fill(Outline(Circle(kCentre, 50), 4), Rgba::Hex(0x8A5A2B));
    }));
    book.push_back(Icon("UISprite/SingleResultWindow/progress_mark", 48, [](Canvas& c) {
        DrawFlat(c, Circle(kCentre, 52), kGold, {7, 16, 0.4f, 0.12f, 0});
        c.Inset({64, 66}, 80, [&] { DrawFlat(c, Check(), kWhite, {5, 8, 0, 0.12f, 0}); });
    }));
}

}  // namespace

void AddVictorySprites(SpriteBook& book) {
    AddVictoryBanner(book);
    AddMultiplierBar(book);
}

}  // namespace spritegen
