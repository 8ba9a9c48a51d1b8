/*
 * Exercises font loading, metrics and the glyph atlas with the installed default font. Glyphs are
 * requested by character and pixel size, and the tests then read the atlas pixels through the
 * rectangle each glyph reports. The fixture at the end changes the process-wide default font path,
 * so it has to put the path back for the tests that follow.
 */
#include <gtest/gtest.h>

#include "engine/render/Font.h"
#include "support/EngineTest.h"

namespace {

using engine::Font;

// A fatal gtest assertion cannot be used in a function that returns a value, so this records the
// failure and callers stop on a null font themselves.
std::shared_ptr<Font> DefaultFont() {
    auto font = Font::Default();
    EXPECT_NE(font, nullptr) << "the CJK font (fonts-wqy-microhei) must be installed";
    return font;
}

// Scales the normalised uv corner to atlas pixels, then scans the glyph's pixel size from there: u
// = 0.25 on a 1024 atlas would start at column 256. The glyph must have an atlas, since it is
// dereferenced unchecked.
int MaxAlpha(const Font::Glyph& g) {
    int best = 0;
    const auto size = static_cast<float>(Font::kAtlasSize);
    const int x0 = static_cast<int>(g.uv.x * size);
    const int y0 = static_cast<int>(g.uv.y * size);
    for (int y = y0; y < y0 + static_cast<int>(g.size.y); ++y) {
        for (int x = x0; x < x0 + static_cast<int>(g.size.x); ++x) {
            best = std::max(best, static_cast<int>(g.atlas->GetPixel(x, y).a));
        }
    }
    return best;
}

TEST(FontTest, DefaultFontCoversChineseAndLatin) {
    auto font = DefaultFont();
    ASSERT_TRUE(font);
    EXPECT_TRUE(font->HasGlyph(U'中'));
    EXPECT_TRUE(font->HasGlyph(U'金'));
    EXPECT_TRUE(font->HasGlyph(U'A'));
    EXPECT_FALSE(font->HasGlyph(U'\U0010FFFD'));
}

TEST(FontTest, MetricsScaleWithPixelSize) {
    auto font = DefaultFont();
    ASSERT_TRUE(font);
    // A CJK ideograph is one em wide; Latin letters are narrower.
    EXPECT_NEAR(font->Advance(U'中', 32), 32.0f, 1.5f);
    EXPECT_GT(font->Advance(U'A', 32), 8.0f);
    EXPECT_LT(font->Advance(U'i', 32), font->Advance(U'中', 32));
    EXPECT_NEAR(font->Advance(U'中', 64), 2.0f * font->Advance(U'中', 32), 2.0f);
    for (int size : {12, 24, 48}) {
        SCOPED_TRACE(size);
        EXPECT_GT(font->Ascent(size), 0.5f * size);
        EXPECT_GT(font->Descent(size), 0.0f);
        // One pixel of slack allows for rounding in the separate metrics.
        EXPECT_GE(font->LineHeight(size), font->Ascent(size) + font->Descent(size) - 1.0f);
    }
    // Metrics asked for after other sizes are the same as before.
    EXPECT_FLOAT_EQ(font->LineHeight(24), font->LineHeight(24));
    const float first = font->Ascent(24);
    font->Ascent(48);
    EXPECT_FLOAT_EQ(font->Ascent(24), first);
}

TEST(FontTest, GlyphsAreRasterisedIntoTheAtlasOnce) {
    auto font = DefaultFont();
    ASSERT_TRUE(font);
    // This reference is used after further glyphs are requested, so the font must keep glyph
    // addresses stable.
    const Font::Glyph& han = font->GetGlyph(U'国', 40);
    ASSERT_NE(han.atlas, nullptr);
    EXPECT_GT(han.size.x, 20.0f);
    EXPECT_GT(han.size.y, 20.0f);
    EXPECT_GT(MaxAlpha(han), 200);
    // The quad sits on the baseline: it starts below the ascent and reaches above the baseline.
    EXPECT_LE(han.offset.y + han.size.y, font->Ascent(40) + 1.0f);
    EXPECT_GT(han.offset.y + han.size.y, 0.0f);

    const Font::Glyph& g = font->GetGlyph(U'g', 40);
    EXPECT_LT(g.offset.y, 0.0f) << "a descender reaches below the baseline";
    EXPECT_NE(han.uv, g.uv);

    // Taken after 'g' was added, so a change from here on could only come from asking for the same
    // glyph again.
    const uint64_t revision = han.atlas->revision();
    const Font::Glyph& again = font->GetGlyph(U'国', 40);
    EXPECT_EQ(&again, &han);
    EXPECT_EQ(han.atlas->revision(), revision);

    // A blank has nothing to rasterise, yet it must still move the pen.
    const Font::Glyph& space = font->GetGlyph(U' ', 40);
    EXPECT_EQ(space.atlas, nullptr);
    EXPECT_GT(space.advance, 0.0f);
}

TEST(FontTest, FullAtlasOpensANewPage) {
    auto fresh = Font::Default();
    ASSERT_TRUE(fresh);
    // The font may already hold pages from earlier tests, so growth is measured, not the total.
    // Sixty glyphs at about 25 a page need more than two pages, and the first few may still fit on
    // an old one.
    const size_t pagesBefore = fresh->atlases().size();
    // 200-pixel ideographs: about 25 fit on a page.
    std::vector<const Font::Glyph*> glyphs;
    for (char32_t c = U'一'; c < U'一' + 60; ++c) glyphs.push_back(&fresh->GetGlyph(c, 200));
    EXPECT_GE(fresh->atlases().size(), pagesBefore + 2);
    for (const Font::Glyph* g : glyphs) {
        if (!g->atlas) continue;
        EXPECT_GT(MaxAlpha(*g), 100);
    }
}

class FontSettingTest : public testing_support::EngineTest {
protected:
    // Runs even when a test stops at a failed assertion, so a bad path cannot leak into later
    // tests.
    ~FontSettingTest() override { Font::SetDefaultPath({}); }
};

TEST_F(FontSettingTest, MissingFontFileIsReportedAndGivesNoFont) {
    Font::SetDefaultPath(dataDir() / "no-such-font.ttf");
    EXPECT_EQ(Font::Default(), nullptr);
    EXPECT_EQ(CountLog(engine::LogLevel::Error, "no-such-font.ttf"), 1);
    EXPECT_EQ(Font::Open(dataDir() / "no-such-font.ttf"), nullptr);
    // A failed load must not stick: once the path is reset, the default font opens again.
    Font::SetDefaultPath({});
    EXPECT_NE(Font::Default(), nullptr);
}

}  // namespace
