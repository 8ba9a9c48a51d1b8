/*
 * Checks colour parsing from hex text, conversion between float and byte colours, and blending.
 * Parsing reports success through its return value and writes the colour to an output argument.
 * The byte form clamps and rounds, while float arithmetic may leave the 0 to 1 range.
 */
#include "engine/math/Color.h"

#include <gtest/gtest.h>

#include <string_view>

#include "engine/math/Color32.h"
#include "engine/math/MathExpect.h"

using engine::Color;
using engine::Color32;

TEST(Color, ParsesHtmlHex) {
    struct Case {
        std::string_view text;
        Color32 expected;
    };
    const Case cases[] = {
        {"#BABABAFF", {0xBA, 0xBA, 0xBA, 0xFF}},
        {"#70b31fff", {0x70, 0xB3, 0x1F, 0xFF}},
        {"#FC00FF", {0xFC, 0x00, 0xFF, 0xFF}},
        {"#F7363680", {0xF7, 0x36, 0x36, 0x80}},
        {"#000000", {0, 0, 0, 255}},
        {"#FFFFFF00", {255, 255, 255, 0}},
    };
    for (const Case& c : cases) {
        Color parsed;
        ASSERT_TRUE(Color::TryParseHtml(c.text, parsed)) << c.text;
        // Comparing as bytes checks the digits exactly. Text with six digits gets an alpha of 255.
        EXPECT_EQ(Color32(parsed), c.expected) << c.text;
    }
    Color parsed;
    ASSERT_TRUE(Color::TryParseHtml("#FF9C00FF", parsed));
    EXPECT_EQ(parsed, Color(1.0f, 156 / 255.0f, 0.0f, 1.0f));
}

TEST(Color, RejectsMalformedHexAndKeepsTheOutput) {
    // The parser needs the leading hash and exactly six or eight hex digits. Spaces, signs,
    // prefixes and line ends are refused, not trimmed or skipped.
    const std::string_view bad[] = {"",         "#",          "BABABA",  "BABABAFF", "#BABAB",
                                    "#BABABAF", "#BABABAFFF", "#GGGGGG", " #BABABA", "#BABABA ",
                                    "#BA BA B", "#12345-",    "#0x1234", "#BABABA\n"};
    for (std::string_view text : bad) {
        // Starting from a known colour shows whether a failed parse writes anything, even a few
        // channels.
        Color out = Color::cyan;
        EXPECT_FALSE(Color::TryParseHtml(text, out)) << '"' << text << '"';
        EXPECT_EQ(out, Color::cyan);
    }
}

TEST(Color, Color32ConversionClampsAndRoundsHalvesToEven) {
    // 1.2 and -0.1 clamp to 255 and 0. 0.5 becomes 127.5, a tie that goes to the even 128.
    EXPECT_EQ(Color32(Color(1.2f, -0.1f, 0.5f, 1.0f)), Color32(255, 0, 128, 255));
    // 0.998 scales to about 254.49 and rounds down to 254.
    EXPECT_EQ(Color32(Color(0.2f, 0.6f, 0.998f, 0.0f)), Color32(51, 153, 254, 0));
    const Color back = Color32(255, 0, 51, 255);
    EXPECT_EQ(back, Color(1.0f, 0.0f, 0.2f, 1.0f));
}

TEST(Color, BlendsAndTints) {
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 0.5f), Color(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(Color::Lerp(Color::clear, Color::red, 4.0f), Color::red);
    // Twice the way from black to gray is white; a clamped factor would have stopped at gray.
    EXPECT_EQ(Color::LerpUnclamped(Color::black, Color::gray, 2.0f), Color::white);
    EXPECT_EQ(Color(1, 0.5f, 0.2f) * Color(0.5f, 0.5f, 1, 0.5f), Color(0.5f, 0.25f, 0.2f, 0.5f));
    // Adding does not clamp: both sides have an alpha of 2.
    EXPECT_EQ(Color::red + Color::blue, Color::magenta + Color(0, 0, 0, 1));
    // Scaling by a number affects alpha as well as the colour channels.
    EXPECT_EQ(Color::white * 0.5f, Color(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_NE(Color::gray, Color(0.5f, 0.5f, 0.5f, 0.999f));
}
