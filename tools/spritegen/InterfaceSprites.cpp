// Buttons, panels, the level-strip dots and the generic interface set (white square, circle,
// slider, toggle, close mark, red dot, progress frame, video mark, arrows). Sprites that
// stretch carry a 9-slice border just wider than their rounded corners.
#include <string>

#include "Emblems.h"
#include "SpriteBook.h"

namespace spritegen {
namespace {

const Rgba kGreen = Rgba::Hex(0x4CC43A);
const Rgba kRed = Rgba::Hex(0xE8453C);
const Rgba kOrange = Rgba::Hex(0xFF8F1F);
const Rgba kYellow = Rgba::Hex(0xFFC62E);
const Rgba kBlue = Rgba::Hex(0x2F8FE8);
const Rgba kNight = Rgba::Hex(0x1A2438);
const Rgba kPaleGrey = Rgba::Hex(0xE8ECF2);
const Rgba kSlate = Rgba::Hex(0x5A6A80);

std::string Common(const std::string& name) {
    return "UISprite/Common/" + name;
}

// A 128 x 64 button: a raised face over a darker lip, inside a dark outline.
void DrawButton(Canvas& canvas, Rgba colour, float radius) {
    // The face covers y 4 to 54 and the lip lies 5 lower, so only its bottom strip stays visible.
    // Grown by 3, the pair spans y 1 to 62 and just fits the 64-unit height.
    const Shape face = Box({64, 29}, {59, 25}, radius);
    const Shape lip = Box({64, 34}, {59, 25}, radius);
    canvas.Fill(Grow(Union({face, lip}), 3), colour.Darker(0.55f));
    canvas.Fill(lip, colour.Darker(0.3f));
    canvas.Fill(face, Vertical(4, colour.Lighter(0.3f), 54, colour));
    // The look has no outline or shade: the outline is already painted, and the lip serves as the
    // dark lower edge.
    DrawShine(canvas, face, {0, 12, 0.35f, 0, 0});
}

void AddButtons(SpriteBook& book) {
    const struct {
        const char* name;
        Rgba colour;
        bool rounded;
    } buttons[] = {
        {"btn_normal_green", kGreen, true},  {"btn_red", kRed, true},
        {"btn_blue", kBlue, true},           {"btn_orange", kOrange, true},
        {"btn_yellow", kYellow, true},       {"btn_rect_green", kGreen, false},
        {"btn_rect_orange", kOrange, false}, {"btn_rect_yellow", kYellow, false},
        {"btn_rect_blue", kBlue, false},     {"btn_rect_red", kRed, false},
    };
    for (const auto& b : buttons) {
        const float radius = b.rounded ? 25.0f : 12.0f;
        // The face starts 5 units in, so its corner ends at 5 + radius: 30 for the rounded
        // buttons, 17 for the others. At 30 the two borders take 60 of the 64 rows and leave 4 to
        // stretch. A change to the face's position must be matched here.
        const int edge = static_cast<int>(radius) + 5;
        book.push_back(
            Sliced(Common(b.name), 128, 64, {edge, edge, edge, edge},
                   [colour = b.colour, radius](Canvas& c) { DrawButton(c, colour, radius); }));
    }
}

void AddPanels(SpriteBook& book) {
    const Vec2 middle{32, 32};
    book.push_back(Sliced(Common("panel_rounded"), 64, 64, {18, 18, 18, 18}, [middle](Canvas& c) {
        // The box starts 1 unit in and its corner ends at 17, inside the border of 18.
        c.Fill(Box(middle, {31, 31}, 16), kWhite);
    }));
    book.push_back(Sliced(Common("panel_frame"), 64, 64, {20, 20, 20, 20}, [middle](Canvas& c) {
        DrawFlat(c, Box(middle, {29, 29}, 14),
                 Vertical(2, Rgba::Hex(0xFFF8E8), 62, Rgba::Hex(0xF2E2C0)), Rgba::Hex(0x8A5A2B),
                 {3, 8, 0.5f, 0, 0});
    }));
    book.push_back(Sliced(Common("panel_dark"), 64, 64, {18, 18, 18, 18}, [middle](Canvas& c) {
        c.Fill(Box(middle, {31, 31}, 14), kNight.WithAlpha(0.88f));
        // This line runs 1.5 units inside the panel's edge, and its radius is smaller by the same
        // 1.5, so both curves share a centre and the gap stays even round the corners.
        c.Fill(Outline(Box(middle, {29.5f, 29.5f}, 12.5f), 1.2f),
               Rgba::Hex(0x6A8AC0).WithAlpha(0.8f));
    }));
    book.push_back(
        Sliced("UISprite/PerkWindow/frame_rect_blue", 128, 128, {28, 28, 28, 28}, [](Canvas& c) {
            // The 4-unit outline fills the margin left by the 60-unit half size exactly. The
            // corner ends at 22 and that of the inner line at 24, both within the border of 28.
            DrawFlat(c, Box(kCentre, {60, 60}, 18),
                     Vertical(4, Rgba::Hex(0x5FC0FF), 124, Rgba::Hex(0x1F6FD0)),
                     Rgba::Hex(0x0F3F80), {4, 10, 0.4f, 0.1f, 0});
            c.Fill(Outline(Box(kCentre, {52, 52}, 12), 1.5f), kWhite.WithAlpha(0.5f));
        }));
}

// A level-strip dot: an outlined disc.
void DrawDot(Canvas& canvas, Rgba colour, float radius) {
    DrawFlat(canvas, Circle(kCentre, radius), colour, {7, 16, 0.4f, 0.12f, 0});
}

void AddDots(SpriteBook& book) {
    const std::string folder = "UISprite/ToBattleWindow/NewSeries/";
    const Rgba greyEdge = Rgba::Hex(0x8A96A6);
    book.push_back(Icon(folder + "normalChestLvl", 64, [greyEdge](Canvas& c) {
        DrawFlat(c, Circle(kCentre, 54), kPaleGrey, greyEdge, {7, 16, 0.4f, 0.12f, 0});
        // Inset runs the callback before it returns, so capturing by reference is enough. Line
        // widths shrink with the box: the chest's 5-unit outline becomes about 3.3. Leaving out
        // the jewel keeps its transparent default, so no stone is drawn.
        c.Inset({64, 66}, 84, [&] { DrawChest(c, {Rgba::Hex(0x9AA6B6), kPaleGrey}); });
    }));
    book.push_back(Icon(folder + "normalBigFinish", 64, [](Canvas& c) {
        DrawDot(c, kGold, 54);
        c.Inset({64, 66}, 84, [&] { DrawFlat(c, Check(), kWhite, {5, 8, 0, 0.12f, 0}); });
    }));
    book.push_back(Icon(folder + "curBigLvl", 64, [](Canvas& c) {
        // The glow must come first, as the disc covers its middle. Softness 14 fades it over 7
        // pixels on each side of radius 56, while the disc with its outline ends at 53.
        c.Fill(Circle(kCentre, 56), Rgba::Hex(0x5CD13A).WithAlpha(0.45f), 14.0f);
        DrawDot(c, Rgba::Hex(0x5CD13A), 46);
        DrawFlat(c, Circle(kCentre, 18), kWhite, {0, 8, 0, 0.15f, 0});
    }));
    book.push_back(Icon(folder + "normal", 40, [greyEdge](Canvas& c) {
        // At size 40 the outline and band are 10 and 20 units, against 7 and 16 at size 64, to
        // offset the smaller scale.
        DrawFlat(c, Circle(kCentre, 46), kPaleGrey, greyEdge, {10, 20, 0.4f, 0.12f, 0});
    }));
    book.push_back(Icon(folder + "normalFinish", 40, [](Canvas& c) {
        DrawFlat(c, Circle(kCentre, 46), kGold, {10, 20, 0.4f, 0.12f, 0});
    }));
}

void AddSlider(SpriteBook& book) {
    const Vec2 middle{32, 16};
    book.push_back(Sliced(Common("slider_bg"), 64, 32, {16, 14, 16, 14}, [middle](Canvas& c) {
        const Shape track = Box(middle, {30, 12}, 12);
        c.Fill(Grow(track, 1.5f), Rgba::Hex(0x0A0F1A).WithAlpha(0.9f));
        c.Fill(track, kNight.WithAlpha(0.85f));
        // The track minus itself moved down 4 leaves a thin strip along the upper edge, which
        // darkened looks like a shadow inside the groove.
        c.Fill(Subtract(track, Move(track, {0, 4})), kBlack.WithAlpha(0.35f), 2.0f);
    }));
    book.push_back(Sliced(Common("slider_fill"), 64, 32, {14, 14, 14, 14}, [middle](Canvas& c) {
        // Two units smaller than the slider_bg track on each side, in half size and radius alike,
        // so a rim of the track shows round the bar when the two are aligned.
        const Shape bar = Box(middle, {28, 10}, 10);
        c.Fill(bar, Vertical(6, Rgba::Hex(0xA8EC5A), 26, Rgba::Hex(0x4CB82A)));
        DrawShine(c, bar, {0, 6, 0.4f, 0.15f, 0});
    }));
    book.push_back(Icon(Common("slider_handle"), 64, [](Canvas& c) {
        DrawFlat(c, Circle(kCentre, 50), Vertical(14, kWhite, 114, kPaleGrey), kSlate,
                 {7, 16, 0.3f, 0.12f, 0.3f});
    }));
    book.push_back(Sliced(Common("progress_frame"), 64, 32, {16, 14, 16, 14}, [middle](Canvas& c) {
        // Both outlines are bands around an edge, so the middle stays transparent and whatever
        // lies behind shows through. The light line, 3 units further in with a radius 3 smaller,
        // follows the dark one evenly.
        c.Fill(Outline(Box(middle, {29, 13}, 13), 2.5f), kNight);
        c.Fill(Outline(Box(middle, {26, 10}, 10), 0.8f), kWhite.WithAlpha(0.35f));
    }));
}

void AddMarks(SpriteBook& book) {
    // kCentre serves twice, as the centre and as the half size: 64 plus or minus 64 fills the box
    // from 0 to 128.
    book.push_back(
        Icon(Common("white"), 16, [](Canvas& c) { c.Fill(Box(kCentre, kCentre), kWhite); }));
    book.push_back(
        Icon(Common("circle"), 128, [](Canvas& c) { c.Fill(Circle(kCentre, 63), kWhite); }));
    book.push_back(Icon(Common("toggle_bg"), 64, [](Canvas& c) {
        DrawFlat(c, Box(kCentre, {50, 50}, 16), kWhite, kSlate, {7, 14, 0, 0.12f, 0});
    }));
    book.push_back(Icon(Common("toggle_check"), 64, [](Canvas& c) {
        DrawFlat(c, Check(), kGreen, {8, 12, 0.35f, 0.1f, 0});
    }));
    book.push_back(Icon(Common("icon_close"), 96, [](Canvas& c) {
        DrawFlat(c, Circle(kCentre, 54), kRed, {6, 14, 0.35f, 0.15f, 0.25f});
        // Joining the two strokes before outlining keeps the dark outline of one from cutting
        // across the other.
        DrawFlat(c, Union({Capsule({44, 44}, {84, 84}, 9), Capsule({84, 44}, {44, 84}, 9)}), kWhite,
                 Rgba::Hex(0x8E1F1F), {3, 6, 0, 0.1f, 0});
    }));
    book.push_back(Icon(Common("red_dot"), 32, [](Canvas& c) {
        // The red disc has no outline, so the white one beneath shows as a ring from radius 48 to
        // 62.
        c.Fill(Circle(kCentre, 62), kWhite);
        DrawFlat(c, Circle(kCentre, 48), kRed, {0, 20, 0.4f, 0.15f, 0});
    }));
    book.push_back(Icon(Common("icon_video"), 96, [](Canvas& c) {
        const Rgba body = Rgba::Hex(0xFF4D6A);
        // The lens starts at x 90 and the camera body ends at 94, so the union has no gap between
        // them.
        DrawFlat(c,
                 Union({Box({54, 64}, {40, 32}, 12),
                        Polygon({{90, 52}, {122, 34}, {122, 94}, {90, 76}})}),
                 body, {5, 12, 0.35f, 0.15f, 0.25f});
        DrawFlat(c, Polygon({{42, 46}, {42, 82}, {72, 64}}), kWhite, {0, 6, 0, 0.12f, 0});
    }));
    const struct {
        const char* name;
        float degrees;
    } arrows[] = {{"arrow_right", 0}, {"arrow_down", 90}, {"arrow_left", 180}, {"arrow_up", 270}};
    for (const auto& arrow : arrows) {
        book.push_back(Icon(Common(arrow.name), 64, [degrees = arrow.degrees](Canvas& c) {
            // With y pointing down, positive degrees turn clockwise, so 90 points the arrow down.
            // The shape is turned before DrawFlat sees it, which keeps the light band on the upper
            // edges in all four directions.
            DrawFlat(c, Rotate(Arrow({14, 64}, {118, 64}, 36), kCentre, degrees),
                     Rgba::Hex(0xFFD21F), {7, 14, 0.35f, 0.12f, 0});
        }));
    }
}

}  // namespace

// Appends to the book in a fixed order and leaves what it already holds in place.
void AddInterfaceSprites(SpriteBook& book) {
    AddButtons(book);
    AddPanels(book);
    AddDots(book);
    AddSlider(book);
    AddMarks(book);
}

}  // namespace spritegen
