/*
 * Checks the font atlas built for the debug GUI. Require notes which characters are wanted at
 * which size and marks the atlas dirty if some are new; Rebuild then bakes them, and Find gives
 * the font of one size. Without a default font the tests are skipped.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/debugui/GuiStyle.h"
#include "engine/debugui/ImGuiFonts.h"
#include "engine/render/Font.h"

namespace {

using engine::ImGuiFonts;

// The most coverage inside a glyph's rectangle of the atlas texture.
int MaxCoverage(ImGuiFonts& fonts, const ImFontGlyph& glyph) {
    // Glyph corners are fractions of the texture: U0 = 0.25 in a 512 wide texture starts at column
    // 256. The far edges are exclusive.
    const engine::Texture& texture = fonts.texture();
    int best = 0;
    const auto x0 = static_cast<int>(glyph.U0 * static_cast<float>(texture.width()));
    const auto x1 = static_cast<int>(glyph.U1 * static_cast<float>(texture.width()));
    const auto y0 = static_cast<int>(glyph.V0 * static_cast<float>(texture.height()));
    const auto y1 = static_cast<int>(glyph.V1 * static_cast<float>(texture.height()));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x)
            best = std::max(best, static_cast<int>(texture.GetPixel(x, y).a));
    }
    return best;
}

class ImGuiFontsTest : public testing::Test {
protected:
    void SetUp() override {
        if (!engine::Font::Default()) GTEST_SKIP() << "no default font";
    }
};

TEST_F(ImGuiFontsTest, AtlasHoldsTheGlyphsAskedForAtTheirSize) {
    ImGuiFonts fonts;
    fonts.Rebuild();
    ASSERT_NE(fonts.Find(engine::GuiStyle::kSkinFontSize), nullptr);
    // No font exists at a size until text is required there and the atlas is rebuilt.
    EXPECT_EQ(fonts.Find(35), nullptr);
    EXPECT_NE(fonts.Find(engine::GuiStyle::kSkinFontSize)->FindGlyphNoFallback('A'), nullptr);

    fonts.Require("诊断 ok\n", 35);
    EXPECT_TRUE(fonts.dirty());
    fonts.Rebuild();
    EXPECT_FALSE(fonts.dirty());
    ImFont* font = fonts.Find(35);
    ASSERT_NE(font, nullptr);
    for (const ImWchar c : {ImWchar(u'诊'), ImWchar(u'断'), ImWchar('o')}) {
        const ImFontGlyph* glyph = font->FindGlyphNoFallback(c);
        ASSERT_NE(glyph, nullptr) << c;
        EXPECT_GT(MaxCoverage(fonts, *glyph), 200) << c;
        EXPECT_GT(glyph->Y1, glyph->Y0);
        EXPECT_LE(glyph->Y1, font->FontSize + 1) << "inside the line";
    }
    EXPECT_EQ(font->FindGlyphNoFallback(u'窗'), nullptr) << "only what was asked for";
    // Glyphs belong to one size: requiring them at 35 adds nothing to the skin's font.
    EXPECT_EQ(fonts.Find(engine::GuiStyle::kSkinFontSize)->FindGlyphNoFallback(u'诊'), nullptr);
    EXPECT_LE(fonts.texture().width() * fonts.texture().height(), 512 * 512);

    // The same two characters in another order and at the same size, so nothing new is needed.
    fonts.Require("断诊", 35);
    EXPECT_FALSE(fonts.dirty()) << "known glyphs need no rebuild";
}

TEST_F(ImGuiFontsTest, BrokenUtf8AsksForTheReplacementCharacter) {
    ImGuiFonts fonts;
    // The last two bytes begin a three-byte sequence that the string cuts short, so decoding
    // yields the replacement character, which must then be baked like any other.
    fonts.Require("a\xE4\xB8", 20);
    fonts.Rebuild();
    EXPECT_NE(fonts.Find(20)->FindGlyphNoFallback(IM_UNICODE_CODEPOINT_INVALID), nullptr);
}

}  // namespace
