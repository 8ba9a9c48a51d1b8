// The record window and the follow reward: the phone that frames the recording, the play mark
// over its screen, the share mark of the share buttons and its round badge, and the follow mark
// of the follow button.
#include <string>

#include "Emblems.h"
#include "Painter.h"
#include "SpriteBook.h"

namespace spritegen {
namespace {

const Rgba kInk = Rgba::Hex(0x1A2438);
const Rgba kOrange = Rgba::Hex(0xFF8A1F);
const Rgba kBody = Rgba::Hex(0x262E40);

const Look kGlyph{3, 6, 0, 0.12f, 0};

// Three linked dots: the share glyph.
Shape ShareMark() {
    const Vec2 top{88, 34};
    const Vec2 left{38, 64};
    const Vec2 bottom{88, 94};
    return Union({Capsule(left, top, 7), Capsule(left, bottom, 7), Circle(top, 17),
                  Circle(left, 17), Circle(bottom, 17)});
}

// A head and shoulders with a plus beside them: the follow glyph.
Shape FollowMark() {
    const Shape shoulders = Intersect(Ellipse({52, 108}, {40, 36}), Box({52, 90}, {44, 18}));
    return Union({Circle({52, 44}, 22), shoulders, Plus({100, 60}, 18, 6)});
}

// A play triangle in a ring.
Shape PlayMark() {
    return Union({Outline(Circle(kCentre, 52), 6), Polygon({{50, 36}, {94, 64}, {50, 92}})});
}

void AddPhone(SpriteBook& book) {
    // A dark phone body around a deep blue screen, with its speaker slot and home bar; the
    // screen's corners stay inside the slice border, so the phone stretches to any size.
    book.push_back(
        Sliced("UISprite/RecordWindow/phone_frame", 200, 360, {40, 56, 40, 56}, [](Canvas& c) {
            const Shape body = Box({100, 180}, {96, 176}, 34);
            DrawFlat(c, body, Vertical(4, kBody.Lighter(0.2f), 356, kBody), kBody.Darker(0.6f),
                     {4, 8, 0.3f, 0.1f, 0});
            const Shape screen = Box({100, 180}, {82, 150}, 14);
            c.Fill(screen, Vertical(30, Rgba::Hex(0x16284A), 330, Rgba::Hex(0x2C4C7E)));
            c.Fill(Outline(screen, 1.5f), Rgba::Hex(0x0A1020));
            c.Fill(Capsule({84, 17}, {116, 17}, 3.5f), Rgba::Hex(0x0A1020));
            c.Fill(Capsule({80, 344}, {120, 344}, 3), Rgba::Hex(0x8A96B0));
        }));
    book.push_back(Icon("UISprite/RecordWindow/play_mark", 128, [](Canvas& c) {
        DrawFlat(c, Circle(kCentre, 52), kInk.WithAlpha(0.45f), kInk.WithAlpha(0), {0, 0, 0, 0, 0});
        DrawFlat(c, PlayMark(), kWhite, kInk.WithAlpha(0.5f), kGlyph);
    }));
}

}  // namespace

void AddShareSprites(SpriteBook& book) {
    AddPhone(book);
    book.push_back(Icon("UISprite/RecordWindow/icon_share", 64, [](Canvas& c) {
        DrawFlat(c, ShareMark(), kWhite, kInk.WithAlpha(0.7f), kGlyph);
    }));
    book.push_back(Icon("UISprite/RecordWindow/btn_share_round", 96, [](Canvas& c) {
        DrawFlat(c, Circle(kCentre, 58), Vertical(8, kOrange.Lighter(0.3f), 120, kOrange),
                 kOrange.Darker(0.55f), {5, 14, 0.35f, 0.15f, 0.25f});
        c.Inset(kCentre, 80,
                [&] { DrawFlat(c, ShareMark(), kWhite, kInk.WithAlpha(0.6f), kGlyph); });
    }));
    book.push_back(Icon("UISprite/GuanZhu/icon_follow", 64, [](Canvas& c) {
        DrawFlat(c, FollowMark(), kWhite, kInk.WithAlpha(0.7f), kGlyph);
    }));
}

}  // namespace spritegen
