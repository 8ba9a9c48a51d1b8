// Texts: markup, preferred sizes, wrapping, truncation and alignment, with the default font.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/Font.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextGenerator.h"
#include "engine/ui/UITest.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::RichText;
using engine::StyledChar;
using engine::Text;
using engine::TextAnchor;
using engine::Vector2;
using ui_test::UITest;

// Empty sizes means that only the characters are compared; otherwise sizes and colored need equal
// lengths, because one index runs over both. A size of 0 stands for text outside a <size> tag.
struct MarkupCase {
    const char* input;
    bool rich;
    std::u32string chars;
    // Per character: the <size> in effect and whether a <color> applies.
    std::vector<int> sizes;
    std::vector<bool> colored;
};

// All cases share one output vector and compare its whole content, so Parse has to replace what an
// earlier call left there instead of appending to it.
TEST(RichTextTest, ReadsColourAndSizeTagsAndShowsWhatItCannotRead) {
    // A tag that can't be read stays in the text as typed. In "<b>x</i>" the opening tag is taken
    // out, but the closing tag doesn't match it and is shown. Broken UTF-8 becomes U+FFFD: one for
    // the stray FF byte, and one for the two bytes of a character cut short at the end. That
    // literal is split because "\xFFb" would read the b as another hex digit.
    const MarkupCase cases[] = {
        {"a<color=#ff0000>b</color>c", true, U"abc", {0, 0, 0}, {false, true, false}},
        {"<size=20>x<color=red>y</color></size>z", true, U"xyz", {20, 20, 0}, {false, true, false}},
        {"<b>b</b><i>i</i>", true, U"bi", {0, 0}, {false, false}},
        {"<color=#12345>x", true, U"<color=#12345>x", {}, {}},
        {"<size=big>x</size>", true, U"<size=big>x</size>", {}, {}},
        {"<b>x</i>", true, U"x</i>", {}, {}},
        {"</color>", true, U"</color>", {}, {}},
        {"a<color=#ff0000>b", false, U"a<color=#ff0000>b", {}, {}},
        {"\xE4\xB8\xAD\xE6\x96\x87", true, U"中文", {}, {}},
        {"a\xFF"
         "b\xE4\xB8",
         true,
         U"a\uFFFDb\uFFFD",
         {},
         {}},
    };
    std::vector<StyledChar> out;
    for (const MarkupCase& c : cases) {
        SCOPED_TRACE(c.input);
        RichText::Parse(c.input, c.rich, out);
        std::u32string codes;
        for (const StyledChar& s : out) codes.push_back(s.code);
        EXPECT_EQ(codes, c.chars);
        // The bound on out.size() keeps a result that is too short, already reported above, from
        // being read past its end.
        for (size_t i = 0; i < c.sizes.size() && i < out.size(); ++i) {
            EXPECT_EQ(out[i].size, c.sizes[i]) << i;
            EXPECT_EQ(out[i].colored, c.colored[i]) << i;
        }
    }
    // Eight digits carry alpha in the last pair: 80 hex is 128, hence 128 / 255.
    RichText::Parse("<color=#00ff0080>g</color>", true, out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].color, Color(0, 1, 0, 128.0f / 255.0f));
}

// Expected sizes are computed from the font's own metrics, so the tests hold for whichever default
// font the machine has.
class TextTest : public UITest {
protected:
    // Skipping here keeps the test body from running, so the tests can use font_ without a null
    // check.
    void SetUp() override {
        font_ = engine::Font::Default();
        if (!font_) GTEST_SKIP() << "no default font on this machine";
    }
    Text& MakeText(const std::string& content, Vector2 size, int fontSize = 20) {
        GameObject& object = Add("Text", nullptr, size);
        Text& text = object.AddComponent<Text>();
        text.SetFontSize(fontSize);
        text.SetText(content);
        return text;
    }
    // Plain sum of advances, which matches the layout only as long as that adds no kerning between
    // characters.
    float Width(const std::u32string& s, int size = 20) const {
        float w = 0;
        for (char32_t c : s) w += font_->Advance(c, size);
        return w;
    }
    float Line(int size = 20) const { return font_->LineHeight(size); }

    std::shared_ptr<engine::Font> font_;
};

TEST_F(TextTest, PreferredWidthIsTheLongestLineAndHeightWrapsAtTheWidth) {
    Text& text = MakeText("ab\nabcd", {1000, 100});
    EXPECT_FLOAT_EQ(text.preferredWidth(), Width(U"abcd"));
    EXPECT_FLOAT_EQ(text.preferredHeight(), 2 * Line());

    // Markup is not measured; a larger size widens and heightens its line.
    text.SetText("a<size=40>b</size>");
    // Each character counts at its own size, and the tallest one sets the height of the line.
    EXPECT_FLOAT_EQ(text.preferredWidth(), font_->Advance('a', 20) + font_->Advance('b', 40));
    EXPECT_FLOAT_EQ(text.preferredHeight(), Line(40));

    // The spacing factor applies to the last line too: two lines at 1.5 are as high as three plain
    // ones.
    text.SetLineSpacing(1.5f);
    text.SetText("x\ny");
    EXPECT_FLOAT_EQ(text.preferredHeight(), 2 * 1.5f * Line());
    // An empty text takes no room at all, not the height of one empty line.
    text.SetText("");
    EXPECT_EQ(text.preferredWidth(), 0);
    EXPECT_EQ(text.preferredHeight(), 0);
}

struct WrapCase {
    const char* name;
    std::string text;
    // The rectangle is this wide, in advances of the widest fitting line.
    std::u32string fits;
    int lines;
};

TEST_F(TextTest, WrapsAtSpacesAroundCjkAndInsideLongWords) {
    // "aa bb cc" in the width of "aa bb" breaks at the second space into 2 lines. Six CJK
    // characters at two per line give 3 without any space. In "aa aa\naa" the wrap and the newline
    // each add a line to the first, which makes 3.
    const WrapCase cases[] = {
        {"words", "aa bb cc", U"aa bb", 2},
        {"a word too long for a line", "abcdefgh", U"abc", 3},
        {"cjk breaks between characters", "中文字体测试", U"中文", 3},
        {"cjk after latin", "ab中文", U"ab中", 2},
        {"newline and wrap", "aa aa\naa", U"aa", 3},
    };
    for (const WrapCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The extra half unit keeps float rounding from wrapping a line that fits exactly.
        Text& text = MakeText(c.text, {Width(c.fits) + 0.5f, 400});
        EXPECT_FLOAT_EQ(text.preferredHeight(), static_cast<float>(c.lines) * Line());
        // Without wrapping only newlines start a line, so "aa aa\naa" drops from 3 lines to 2.
        text.SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
        const int newlines = static_cast<int>(std::count(c.text.begin(), c.text.end(), '\n'));
        EXPECT_FLOAT_EQ(text.preferredHeight(), static_cast<float>(newlines + 1) * Line());
        engine::Object::Destroy(&text.gameObject());
        Step();
    }
}

TEST_F(TextTest, TruncatesLinesBelowTheRectangleButKeepsTheFirst) {
    std::vector<StyledChar> chars;
    RichText::Parse("one\ntwo\nthree", false, chars);
    engine::TextSettings settings;
    // The settings hold a raw pointer; font_ keeps the font alive while the generator uses it.
    settings.font = font_.get();
    settings.fontSize = 20;
    engine::TextGenerator generator;
    std::vector<engine::TextGlyph> glyphs;
    // Only whole lines count when truncating: 2.5 lines of height keep 2. Half a line still keeps
    // the first, so a rectangle that is too low never shows nothing. With truncate off the height
    // has no effect on the count.
    const struct {
        float height;
        bool truncate;
        int lines;
    } cases[] = {{2.5f * Line(), true, 2},
                 {0.5f * Line(), true, 1},
                 {0.5f * Line(), false, 3},
                 {10 * Line(), true, 3}};
    for (const auto& c : cases) {
        settings.truncate = c.truncate;
        generator.Generate(chars, settings, engine::Rect(0, 0, 500, c.height), glyphs);
        EXPECT_EQ(generator.lineCount(), c.lines) << c.height << " " << c.truncate;
    }
}

TEST_F(TextTest, AlignmentPlacesTheBlockAndEachLine) {
    std::vector<StyledChar> chars;
    RichText::Parse("ab\nabcd", false, chars);
    engine::TextSettings settings;
    settings.font = font_.get();
    settings.fontSize = 20;
    engine::TextGenerator generator;
    std::vector<engine::TextGlyph> glyphs;
    const engine::Rect rect(0, 0, 400, 300);
    const float blockHeight = 2 * Line();
    // y points up, so the top of the rectangle is 300 and a block resting on the bottom has its
    // top at blockHeight. Each line is aligned by its own width, which is why the left edge comes
    // from "ab" and not from the longer "abcd".
    const struct {
        TextAnchor anchor;
        float firstLineLeft;
        float blockTop;
    } cases[] = {
        {TextAnchor::UpperLeft, 0, 300},
        {TextAnchor::MiddleCenter, (400 - Width(U"ab")) / 2, 150 + blockHeight / 2},
        {TextAnchor::LowerRight, 400 - Width(U"ab"), blockHeight},
    };
    const engine::Font::Glyph& a = font_->GetGlyph('a', 20);
    for (const auto& c : cases) {
        settings.alignment = c.anchor;
        generator.Generate(chars, settings, rect, glyphs);
        // The newline makes no glyph: 2 + 4 = 6. Glyph 2 is then the "a" that starts the second
        // line, the same letter as glyph 0, so their heights differ by exactly one line.
        ASSERT_EQ(glyphs.size(), 6u);
        EXPECT_NEAR(glyphs[0].quad.x, c.firstLineLeft + a.offset.x, 1e-3f);
        // The baseline lies one ascent below the top of the line, and the glyph's offset is
        // measured from there.
        EXPECT_NEAR(glyphs[0].quad.y, c.blockTop - font_->Ascent(20) + a.offset.y, 1e-3f);
        // The second line is a line lower.
        EXPECT_NEAR(glyphs[2].quad.y, glyphs[0].quad.y - Line(), 1e-3f);
    }
}

TEST_F(TextTest, DrawsOneQuadPerVisibleGlyphInItsColours) {
    Text& text = MakeText("a <color=#0000ff>b</color>", {400, 100});
    text.SetColor(Color::red);
    Step();
    const engine::DrawList2D& list = canvas.drawList();
    // Two visible glyphs with four vertices each; the space draws nothing, so the "b" starts at
    // vertex 4.
    ASSERT_EQ(list.vertices().size(), 8u);
    EXPECT_EQ(list.vertices()[0].color, engine::Color32(255, 0, 0, 255));
    // The tag's colour replaces the red of the text. Multiplying the two would give black.
    EXPECT_EQ(list.vertices()[4].color, engine::Color32(0, 0, 255, 255));
    ASSERT_FALSE(list.commands().empty());
    EXPECT_EQ(list.commands()[0].texture, font_->GetGlyph('a', 20).atlas);
}

}  // namespace
