// The buff icons (heart, bolt, sword, boot, medal, soldier, star, gold bag, crosshair, shield,
// cross, gem) and the rank badges: chevrons, then rockers, then stars, then stars in a wreath.
#include <algorithm>
#include <string>

#include "Emblems.h"
#include "SpriteBook.h"

namespace spritegen {
namespace {

// Shared by many icons and by the badge shield, so a change here alters them together.
const Look kIconLook{5, 14, 0.4f, 0.15f, 0.25f};
const Rgba kRed = Rgba::Hex(0xF0384A);
const Rgba kGreen = Rgba::Hex(0x4CD13A);

void DrawMaxHealth(Canvas& canvas) {
    DrawFlat(canvas, Heart({58, 62}, 96), kRed, kIconLook);
    DrawFlat(canvas, Arrow({100, 122}, {100, 72}, 14), kGreen, {4, 6, 0.4f, 0.1f, 0});
}

void DrawSword(Canvas& canvas) {
    const Rgba steel = Rgba::Hex(0xDDE6EE);
    // The parts are laid out for an upright sword centred on x = 64, then each is turned 45
    // degrees about the same point, so they stay aligned. A new part must go through upright too.
    const auto upright = [](const Shape& s) { return Rotate(s, kCentre, 45); };
    DrawFlat(canvas, upright(Polygon({{55, 88}, {55, 26}, {64, 8}, {73, 26}, {73, 88}})), steel,
             kIconLook);
    canvas.Fill(upright(Box({64, 54}, {1.8f, 32}, 1)), steel.Darker(0.3f));
    DrawFlat(canvas, upright(Box({64, 105}, {5.5f, 11}, 2)), Rgba::Hex(0x7A4A22), Fine(3));
    // Drawn after blade and grip so that the guard covers the joint between them.
    DrawFlat(canvas, upright(Box({64, 92}, {25, 5.5f}, 3)), kGold, Fine(3));
    DrawFlat(canvas, upright(Circle({64, 120}, 6.5f)), kGold, Fine(3));
}

void DrawBoot(Canvas& canvas) {
    const Rgba leather = Rgba::Hex(0xA0612E);
    // Speed lines behind the heel, the middle one longest.
    for (const Vec2 start : {Vec2{14, 46}, Vec2{8, 66}, Vec2{14, 86}}) {
        // The lines end together at x = 34, short of the boot's back edge at x = 46. Reusing
        // start.y for the end keeps them level.
        DrawFlat(canvas, Capsule(start, {34, start.y}, 4), Rgba::Hex(0x7FD4FF), Fine(2.5f));
    }
    DrawFlat(
        canvas,
        Polygon(
            {{50, 14}, {86, 14}, {86, 66}, {106, 74}, {120, 88}, {120, 106}, {46, 106}, {46, 60}}),
        leather, kIconLook);
    DrawFlat(canvas, Box({68, 20}, {21, 7}, 3), leather.Lighter(0.3f), Fine(2.5f));
    DrawFlat(canvas, Box({83, 108}, {38, 5}, 3), Rgba::Hex(0x3A2A20), Fine(2.5f));
    canvas.Fill(Capsule({86, 66}, {72, 74}, 1.8f), leather.Darker(0.4f));
}

void DrawMedal(Canvas& canvas) {
    DrawFlat(canvas, Polygon({{34, 8}, {58, 8}, {76, 62}, {56, 70}}), Rgba::Hex(0x2F6FD0), Fine(3));
    // The mirror image of the first ribbon about x = 64: each x becomes 128 - x, so 34 turns into
    // 94. The disc drawn next hides the lower ends of both.
    DrawFlat(canvas, Polygon({{94, 8}, {70, 8}, {52, 62}, {72, 70}}), Rgba::Hex(0xE0323A), Fine(3));
    DrawFlat(canvas, Circle({64, 86}, 32), kGold, kIconLook);
    canvas.Fill(Outline(Circle({64, 86}, 24), 2), kGold.Darker(0.25f));
    DrawFlat(canvas, Star({64, 86}, 17, 7.5f, 5), kGold.Lighter(0.45f), Fine(2));
}

void DrawExtraSoldier(Canvas& canvas) {
    DrawBust(canvas, {Rgba::Hex(0x2F6FD0), Rgba::Hex(0x2556A8), kGold, Headgear::Helmet},
             Circle({60, 64}, 58));
    DrawFlat(canvas, Plus({100, 100}, 20, 14), kGreen, {4, 6, 0.4f, 0.1f, 0});
}

void DrawBigStar(Canvas& canvas) {
    DrawFlat(canvas, Star({64, 68}, 60, 26, 5), kGold, kIconLook);
    // The highlight has half of both radii, 30 and 13 against 60 and 26, so its edges run parallel
    // to the big star's.
    canvas.Fill(Star({64, 68}, 30, 13, 5), kGold.Lighter(0.4f));
}

void DrawGoldBag(Canvas& canvas) {
    const Rgba sack = Rgba::Hex(0xC8924A);
    // Joined into one shape before drawing, so belly, neck and ruffle are shaded and outlined as a
    // single sack with no seams between them.
    const Shape bag =
        Union({Ellipse({64, 86}, {46, 36}), Box({64, 46}, {13, 9}, 4),
               Polygon({{40, 22}, {56, 36}, {72, 36}, {88, 22}, {78, 44}, {50, 44}})});
    DrawFlat(canvas, bag, sack, kIconLook);
    DrawFlat(canvas, Box({64, 45}, {18, 4.5f}, 2), Rgba::Hex(0xB03A2E), Fine(2.5f));
    canvas.Inset({64, 90}, 52, [&] { DrawCoin(canvas); });
}

void DrawShield(Canvas& canvas) {
    const Rgba blue = Rgba::Hex(0x2F8FE8);
    const Shape shield =
        Grow(Polygon({{26, 22}, {64, 14}, {102, 22}, {102, 62}, {64, 110}, {26, 62}}), 6);
    DrawFlat(canvas, shield, blue, kIconLook);
    DrawFlat(canvas, Grow(shield, -9), blue.Lighter(0.2f), {0, 10, 0.25f, 0.15f, 0});
    // Uses the same -9 offset as the panel above, so the light line follows the panel's edge.
    // Change both together.
    canvas.Fill(Outline(Grow(shield, -9), 1.8f), kWhite.WithAlpha(0.8f));
    DrawFlat(canvas, Star({64, 58}, 24, 10, 5), kWhite, {3, 5, 0, 0.12f, 0});
}

void DrawHeal(Canvas& canvas) {
    DrawFlat(canvas, Plus(kCentre, 48, 34), kGreen, kIconLook);
    canvas.Fill(Star({106, 22}, 12, 3, 4), Rgba::Hex(0xFFF6B0));
    canvas.Fill(Star({20, 104}, 8, 2, 4), Rgba::Hex(0xFFF6B0));
}

// The shield shape of the rank badges, top edge slightly peaked.
Shape BadgeShield() {
    return Grow(Polygon({{24, 20}, {64, 12}, {104, 20}, {104, 66}, {64, 114}, {24, 66}}), 6);
}

// A chevron pointing up whose apex is at (64, y).
Shape Chevron(float y) {
    constexpr float kHalf = 32, kRise = 18, kThickness = 9;
    return Polygon({{64 - kHalf, y + kRise},
                    {64, y},
                    {64 + kHalf, y + kRise},
                    {64 + kHalf, y + kRise + kThickness},
                    {64, y + kThickness},
                    {64 - kHalf, y + kRise + kThickness}});
}

void DrawWreath(Canvas& canvas, Rgba leaf) {
    for (const float side : {-1.0f, 1.0f}) {
        for (int i = 0; i < 6; ++i) {
            // Six leaves a side, 22 degrees apart and mirrored about 90 degrees: 125 to 235 on one
            // side, 55 down to -55 on the other. That leaves gaps of 70 degrees around 90 and 270.
            const float angle = 90 + side * (35 + 22 * static_cast<float>(i));
            const Vec2 at = OnCircle({64, 58}, 56, angle);
            // Angle + 90 lays a leaf along the circle, and the 30-degree tilt changes sign with
            // the side to keep the halves symmetrical.
            DrawFlat(canvas, Rotate(Ellipse(at, {9, 4}), at, angle + 90 - side * 30), leaf,
                     Fine(1.5f));
        }
    }
}

// Badge `step` of ten (0 lowest): bronze chevrons, silver chevrons with rockers, gold stars,
// gold stars in a wreath on crimson.
void DrawRankBadge(Canvas& canvas, int step) {
    struct Tier {
        Rgba rim, field, mark;
    };
    const Tier tier = step < 3 ? Tier{Rgba::Hex(0xC8843E), Rgba::Hex(0x4E6B3A), Rgba::Hex(0xF4DDA6)}
                      : step < 5 ? Tier{Rgba::Hex(0xD6DEE6), Rgba::Hex(0x2E4A7D), kWhite}
                      : step < 8 ? Tier{kGold, Rgba::Hex(0x23408E), kGold}
                                 : Tier{kGold, Rgba::Hex(0x8E1F2F), kGold};
    // Drawn first and outside the Inset, so the shield lies over the leaves and the wreath doesn't
    // change size with the step.
    if (step >= 8) DrawWreath(canvas, kGold.Darker(0.1f));
    // Higher ranks are slightly larger: 100 at step 0 up to 127 at step 9, still within the 128
    // icon.
    const float size = 100 + 3.0f * static_cast<float>(step);
    canvas.Inset({64, 64}, size, [&] {
        const Shape shield = BadgeShield();
        const Shape field = Grow(shield, -8);
        DrawFlat(canvas, shield, tier.rim, kIconLook);
        DrawFlat(canvas, field, Vertical(14, tier.field.Lighter(0.2f), 112, tier.field),
                 tier.rim.Darker(0.45f), {2, 10, 0.2f, 0.15f, 0});
        // Each mark is cut to a slightly shrunken field, so wide chevrons and rockers can't run
        // onto the rim.
        const auto drawMark = [&](const Shape& s) {
            DrawFlat(canvas, Intersect(s, Grow(field, -3)), tier.mark, {2.5f, 5, 0.35f, 0.1f, 0});
        };
        if (step < 5) {
            // Chevrons, then flat rockers under them, the block centred on the field.
            constexpr float kPitch = 12, kChevron = 27, kRockerPitch = 10;
            // Steps 0 to 2 show one to three chevrons; steps 3 and 4 keep three and add one or two
            // rockers.
            const int chevrons = step < 3 ? step + 1 : 3;
            const int rockers = step < 3 ? 0 : step - 2;
            // The first chevron counts in full and each further one adds only the pitch. At step 4
            // the height is 27 + 24 + 20 = 71, so the top is 55 - 35.5 = 19.5 and the rockers come
            // at y = 78.5 and 88.5.
            const float height = kChevron + kPitch * static_cast<float>(chevrons - 1) +
                                 kRockerPitch * static_cast<float>(rockers);
            const float top = 55 - height / 2;
            for (int i = 0; i < chevrons; ++i) {
                drawMark(Chevron(top + kPitch * static_cast<float>(i)));
            }
            const float below = top + kChevron + kPitch * static_cast<float>(chevrons - 1);
            for (int i = 0; i < rockers; ++i) {
                const float y = below + kRockerPitch * static_cast<float>(i + 1) - 2;
                // The circle's centre lies one radius above y, so the arc's lowest point is at y,
                // and 70 to 110 degrees is a short, nearly flat piece around it.
                drawMark(Arc({64, y - 64}, 64, 70, 110, 4));
            }
            // Leaves only the lambda, skipping the star layout below.
            return;
        }
        // One to three stars for steps 5 to 7, then one or two for steps 8 and 9.
        const int stars = step < 8 ? step - 4 : step - 7;
        // The cap of 34 / stars shrinks the stars until the row fits. At step 7 the radius is 11.3
        // and the spacing 23.8, which puts the centres at about x = 40.2, 64 and 87.8.
        const float radius = std::min(step < 8 ? 19.0f : 23.0f, 34.0f / static_cast<float>(stars));
        const float spacing = radius * 2.1f;
        for (int i = 0; i < stars; ++i) {
            const float x =
                64 + spacing * (static_cast<float>(i) - static_cast<float>(stars - 1) / 2);
            drawMark(Star({x, 56}, radius, radius * 0.45f, 5));
        }
    });
}

std::string BuffPath(const char* name) {
    return std::string("UISprite/PerkWindow/") + name;
}

}  // namespace

void AddBuffSprites(SpriteBook& book, int rankLevels) {
    // The lambdas in the table capture nothing, which is what lets them convert to plain function
    // pointers beside the named functions.
    const struct {
        const char* name;
        void (*draw)(Canvas&);
    } icons[] = {
        {"BuffIcon00", DrawMaxHealth},
        {"BuffIcon01", [](Canvas& c) { DrawFlat(c, Bolt(), Rgba::Hex(0xFFD21F), kIconLook); }},
        {"BuffIcon02", DrawSword},
        {"BuffIcon03", DrawBoot},
        {"BuffIcon04", DrawMedal},
        {"BuffIcon05", DrawExtraSoldier},
        {"BuffIcon06", DrawBigStar},
        {"BuffIcon07", DrawGoldBag},
        {"BuffIcon08", [](Canvas& c) { DrawFlat(c, Crosshair(), kRed, kIconLook); }},
        {"BuffIcon09", DrawShield},
        {"BuffIcon10", DrawHeal},
        {"BuffIcon11", [](Canvas& c) { DrawGem(c, Rgba::Hex(0x2FD8F0)); }},
    };
    for (const auto& icon : icons) book.push_back(Icon(BuffPath(icon.name), 128, icon.draw));
    // The game names badge n "BuffIcon04_0" followed by n in decimal.
    for (int level = 0; level < rankLevels; ++level) {
        // Integer division spreads any number of levels over the ten badge steps: with 20 levels,
        // 0 and 1 share step 0 and 19 gets step 9; with 5 levels the steps are 0, 2, 4, 6 and 8.
        // As level stays below rankLevels, the step never reaches 10, and with no levels the loop,
        // and so the division, doesn't run.
        const int step = level * 10 / rankLevels;
        book.push_back(Icon(BuffPath("BuffIcon04_0") + std::to_string(level), 128,
                            [step](Canvas& c) { DrawRankBadge(c, step); }));
    }
}

}  // namespace spritegen
