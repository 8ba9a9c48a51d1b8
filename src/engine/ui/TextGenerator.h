// Text layout: breaks styled characters into lines and places their glyphs inside a rectangle.
// Lines break at '\n', and when wrapping, after spaces and around CJK characters (a word
// longer than the line breaks between characters). Each line is as tall as its largest size
// (font line height times lineSpacing); the block of lines and each line are aligned inside the
// rectangle. With truncation, lines below the rectangle are dropped, but never the first.
#pragma once

#include <vector>

#include "engine/math/Rect.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class Font;
class Texture;

struct TextSettings {
    Font* font = nullptr;
    int fontSize = 14;
    float lineSpacing = 1.0f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    bool truncate = true;
};

struct TextGlyph {
    Rect quad;
    Rect uv;
    const Texture* atlas = nullptr;
    int charIndex = 0;
};

class TextGenerator {
public:
    // The size of the laid-out text when lines may be `width` wide (no limit when not wrapping):
    // the widest line and the height of all lines.
    Vector2 Measure(const std::vector<StyledChar>& chars, const TextSettings& settings,
                    float width);
    // Lays the text out inside `rect` (local space, y up) into `out`.
    void Generate(const std::vector<StyledChar>& chars, const TextSettings& settings,
                  const Rect& rect, std::vector<TextGlyph>& out);
    int lineCount() const { return static_cast<int>(lines_.size()); }

private:
    struct Line {
        int begin;
        int end;
        float width;
        float height;
        float ascent;
    };
    void BreakLines(const std::vector<StyledChar>& chars, const TextSettings& settings,
                    float width);
    void FinishLine(const std::vector<StyledChar>& chars, const TextSettings& settings, int begin,
                    int end);
    int SizeOf(const StyledChar& c, const TextSettings& settings) const {
        return c.size > 0 ? c.size : settings.fontSize;
    }

    std::vector<float> advances_;
    std::vector<Line> lines_;
};

}  // namespace engine
