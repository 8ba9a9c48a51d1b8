/*
 * Lays text out in two stages: BreakLines fills advances_ and lines_, then Generate walks the
 * lines downwards from the top of the rectangle and emits quads, while Measure only adds up their
 * sizes. Both entry points overwrite the same two vectors, so lineCount() describes whichever ran
 * last. Lines hold half-open index ranges into the caller's characters, and a glyph's charIndex
 * points into that same array.
 */
#include "engine/ui/TextGenerator.h"

#include <limits>

#include "engine/math/Mathf.h"
#include "engine/render/Font.h"

namespace engine {
namespace {

// The ranges take in CJK punctuation and full-width forms, so a line may also break beside those.
// Hangul syllables (from U+AC00) lie outside them and wrap at spaces like Latin words.
bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

}  // namespace

void TextGenerator::FinishLine(const std::vector<StyledChar>& chars, const TextSettings& settings,
                               int begin, int end) {
    Line line{begin, end, 0.0f, 0.0f, 0.0f};
    // Trailing spaces stay in the line's range but not in its width, so they don't shift centred
    // or right-aligned text: "ab  " with advances of 10 has width 20.
    int visibleEnd = end;
    while (visibleEnd > begin && chars[visibleEnd - 1].code == ' ') --visibleEnd;
    for (int i = begin; i < visibleEnd; ++i) line.width += advances_[i];
    // An empty line has no character to take a size from, so the base font size gives it its
    // height.
    if (begin == end) {
        line.height = settings.font->LineHeight(settings.fontSize) * settings.lineSpacing;
        line.ascent = settings.font->Ascent(settings.fontSize);
    }
    for (int i = begin; i < end; ++i) {
        const int size = SizeOf(chars[i], settings);
        line.height =
            Mathf::Max(line.height, settings.font->LineHeight(size) * settings.lineSpacing);
        line.ascent = Mathf::Max(line.ascent, settings.font->Ascent(size));
    }
    lines_.push_back(line);
}

void TextGenerator::BreakLines(const std::vector<StyledChar>& chars, const TextSettings& settings,
                               float width) {
    lines_.clear();
    const int count = static_cast<int>(chars.size());
    // lines_ stays empty here, so Generate's loops never reach the font pointer.
    if (count == 0 || !settings.font) return;
    advances_.resize(chars.size());
    for (int i = 0; i < count; ++i) {
        const char32_t c = chars[i].code;
        advances_[i] = c == '\n' ? 0.0f : settings.font->Advance(c, SizeOf(chars[i], settings));
    }
    int begin = 0;
    // Where the current line may break: the first character of the next line, or -1.
    int breakAt = -1;
    // The width from begin up to i, spaces included.
    float x = 0.0f;
    for (int i = 0; i < count; ++i) {
        const char32_t c = chars[i].code;
        if (c == '\n') {
            FinishLine(chars, settings, begin, i);
            begin = i + 1;
            breakAt = -1;
            x = 0.0f;
            continue;
        }
        if (IsCjk(c) && i > begin) breakAt = i;
        // Spaces may hang past the edge instead of starting a line. Requiring i > begin puts at
        // least one character on each line, even when the width is smaller than a single glyph.
        if (settings.wrap && i > begin && c != ' ' && x + advances_[i] > width) {
            // With advances of 10 and width 50, "abc defg" overflows at 'e': breakAt is 4, so "abc
            // " is finished and 'd' is carried over, making x 10 again. Without a break point the
            // word is cut at i.
            const int next = breakAt > begin ? breakAt : i;
            FinishLine(chars, settings, begin, next);
            begin = next;
            breakAt = -1;
            x = 0.0f;
            for (int k = begin; k < i; ++k) x += advances_[k];
        }
        x += advances_[i];
        if (c == ' ' || IsCjk(c)) breakAt = i + 1;
    }
    // Runs even when begin equals count, so text ending in '\n' gets a last empty line.
    FinishLine(chars, settings, begin, count);
}

Vector2 TextGenerator::Measure(const std::vector<StyledChar>& chars, const TextSettings& settings,
                               float width) {
    BreakLines(chars, settings, settings.wrap ? width : std::numeric_limits<float>::infinity());
    Vector2 size;
    for (const Line& line : lines_) {
        size.x = Mathf::Max(size.x, line.width);
        size.y += line.height;
    }
    return size;
}

void TextGenerator::Generate(const std::vector<StyledChar>& chars, const TextSettings& settings,
                             const Rect& rect, std::vector<TextGlyph>& out) {
    out.clear();
    BreakLines(chars, settings,
               settings.wrap ? rect.width : std::numeric_limits<float>::infinity());
    size_t kept = 0;
    float height = 0.0f;
    for (const Line& line : lines_) {
        // With a height of 50 and lines of 20, two lines are kept, since a third would reach 60.
        if (settings.truncate && kept > 0 && height + line.height > rect.height) break;
        height += line.height;
        ++kept;
    }
    lines_.resize(kept);

    // With 100 of height and 40 of text, a middle anchor starts 30 below yMax. Text taller than
    // the rectangle makes the free space negative, so a middle anchor overflows equally at both
    // ends.
    float top = rect.yMax() - (rect.height - height) * FractionFromTop(settings.alignment);
    for (const Line& line : lines_) {
        const float baseline = top - line.ascent;
        float pen = rect.x + (rect.width - line.width) * HorizontalFraction(settings.alignment);
        for (int i = line.begin; i < line.end; ++i) {
            const Font::Glyph& glyph =
                settings.font->GetGlyph(chars[i].code, SizeOf(chars[i], settings));
            // A glyph without an atlas adds no quad, but the pen still moves past it.
            if (glyph.atlas) {
                out.push_back(TextGlyph{Rect(pen + glyph.offset.x, baseline + glyph.offset.y,
                                             glyph.size.x, glyph.size.y),
                                        glyph.uv, glyph.atlas, i});
            }
            pen += advances_[i];
        }
        top -= line.height;
    }
}

}  // namespace engine
