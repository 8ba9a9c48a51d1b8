// The battle HUD: the settings button, the enemy badge and the fill of the enemy progress bar,
// the tutorial hand and the banner of the hardest levels.
#include <string>
#include <vector>

#include "Emblems.h"
#include "SpriteBook.h"

namespace spritegen {
namespace {

const Rgba kBlue = Rgba::Hex(0x2F8FE8);
const Rgba kRed = Rgba::Hex(0xE8453C);
const Rgba kInk = Rgba::Hex(0x1A2438);

std::string Hud(const std::string& name) {
    return "UISprite/BattleMainWindow/" + name;
}

// A cog of eight teeth with a hole, centred in the design box.
Shape Gear() {
    std::vector<Shape> parts{Circle(kCentre, 34)};
    for (int i = 0; i < 8; ++i) {
        parts.push_back(Rotate(Box({64, 26}, {9, 10}, 3), kCentre, static_cast<float>(i) * 45.0f));
    }
    return Subtract(Union(std::move(parts)), Circle(kCentre, 14));
}

// A skull with hollow eyes and teeth, centred in the design box.
Shape Skull() {
    const Shape head = Union({Circle({64, 56}, 38), Box({64, 90}, {22, 16}, 7)});
    const Shape holes =
        Union({Circle({49, 58}, 11), Circle({79, 58}, 11), Polygon({{64, 70}, {57, 84}, {71, 84}}),
               Box({56, 100}, {2, 7}), Box({72, 100}, {2, 7}), Box({64, 101}, {2, 7})});
    return Subtract(head, holes);
}

// A gloved hand pointing up, the tip of the index finger near the top of the box.
Shape Hand() {
    return Union({Box({70, 92}, {26, 24}, 14), Capsule({56, 80}, {56, 22}, 10),
                  Capsule({66, 74}, {92, 74}, 9), Capsule({66, 90}, {94, 90}, 9),
                  Capsule({48, 98}, {36, 78}, 9), Box({72, 118}, {18, 8}, 4)});
}

void AddSettingButton(SpriteBook& book) {
    book.push_back(Icon(Hud("btn_setting"), 128, [](Canvas& c) {
        DrawFlat(c, Circle(kCentre, 56), Vertical(8, kBlue.Lighter(0.3f), 120, kBlue),
                 kBlue.Darker(0.55f), {5, 14, 0.35f, 0.15f, 0.3f});
        DrawFlat(c, Gear(), kWhite, kInk.WithAlpha(0.6f), {3, 6, 0, 0.12f, 0});
    }));
}

void AddEnemyBar(SpriteBook& book) {
    book.push_back(Icon(Hud("icon_enemy"), 96, [](Canvas& c) {
        DrawFlat(c, Circle(kCentre, 58), kRed, kRed.Darker(0.55f), {5, 14, 0.35f, 0.15f, 0.25f});
        c.Inset(kCentre, 92, [&] { DrawFlat(c, Skull(), kWhite, kInk, {4, 8, 0, 0.12f, 0}); });
    }));
    book.push_back(Sliced(Hud("slider_enemy_fill"), 64, 32, {14, 14, 14, 14}, [](Canvas& c) {
        const Shape bar = Box({32, 16}, {28, 10}, 10);
        c.Fill(bar, Vertical(6, Rgba::Hex(0xFFB25A), 26, Rgba::Hex(0xE8453C)));
        DrawShine(c, bar, {0, 6, 0.4f, 0.15f, 0});
    }));
}

void AddHand(SpriteBook& book) {
    book.push_back(Icon(Hud("hand"), 128, [](Canvas& c) {
        for (const float radius : {16.0f, 26.0f}) {
            c.Fill(Arc({56, 18}, radius, 200, 340, 2.5f), kWhite.WithAlpha(0.85f));
        }
        DrawFlat(c, Hand(), Vertical(20, kWhite, 126, Rgba::Hex(0xE0E6EE)), kInk,
                 {5, 10, 0, 0.15f, 0.35f});
        c.Fill(Box({72, 118}, {18, 8}, 4), kBlue);
    }));
}

// A red ribbon with folded tails, striped edges and a skull badge in the middle.
void AddBanner(SpriteBook& book) {
    constexpr int kWidth = 512;
    constexpr int kHeight = 128;
    book.push_back(
        {Hud("banner_danger"), kWidth, kHeight, 1.0f, std::nullopt, [](Canvas& c) {
             const Rgba dark = kRed.Darker(0.45f);
             // Each tail is notched at its outer end.
             c.Fill(Subtract(Box({38, 72}, {36, 34}, 4), Polygon({{0, 38}, {26, 72}, {0, 106}})),
                    dark);
             c.Fill(
                 Subtract(Box({474, 72}, {36, 34}, 4), Polygon({{512, 38}, {486, 72}, {512, 106}})),
                 dark);
             const Shape ribbon = Box({256, 62}, {214, 42}, 6);
             DrawFlat(c, ribbon, Vertical(20, kRed.Lighter(0.2f), 104, kRed), dark,
                      {4, 12, 0.3f, 0.15f, 0.3f});
             for (int i = 0; i < 14; ++i) {
                 const float x = 60.0f + 30.0f * static_cast<float>(i);
                 for (const float y : {26.0f, 98.0f}) {
                     c.Fill(Polygon({{x, y - 4}, {x + 14, y - 4}, {x + 6, y + 4}, {x - 8, y + 4}}),
                            Rgba::Hex(0xFFD21F));
                 }
             }
             DrawFlat(c, Circle({256, 62}, 40), kInk, kBlack, {3, 8, 0.2f, 0, 0});
             c.Inset({256, 62}, 66, [&] {
                 DrawFlat(c, Skull(), kWhite, kInk, {4, 8, 0, 0.12f, 0});
             });
         }});
}

}  // namespace

void AddHudSprites(SpriteBook& book) {
    AddSettingButton(book);
    AddEnemyBar(book);
    AddHand(book);
    AddBanner(book);
}

}  // namespace spritegen
