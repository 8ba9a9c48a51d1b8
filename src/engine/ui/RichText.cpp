/*
 * Walks a text once, turning each code point into a character that carries the style in force at
 * that point. Opening tags push the previous style on a stack and closing tags pop it, so the
 * current style is always the innermost one. Anything that is not accepted as a tag falls through
 * to the UTF-8 decoder and comes out as ordinary characters.
 */
#include "engine/ui/RichText.h"

#include <charconv>
#include <cstdint>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes one UTF-8 sequence at `i`, advancing past it.
char32_t DecodeUtf8(std::string_view s, size_t& i) {
    const auto byte = [&s](size_t k) { return static_cast<uint8_t>(s[k]); };
    // The lead byte is consumed whatever follows, so the caller's loop moves on even over invalid
    // input.
    const uint8_t lead = byte(i++);
    if (lead < 0x80) return lead;
    int extra = 0;
    char32_t code = 0;
    char32_t min = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        code = lead & 0x1F;
        // The smallest code that needs this length; a lower result is an overlong form and is
        // refused below.
        min = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        code = lead & 0x0F;
        min = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        code = lead & 0x07;
        min = 0x10000;
    } else {
        return kReplacement;
    }
    for (int k = 0; k < extra; ++k) {
        // The offending byte is not consumed, so it starts the next character: E2 followed by 41
        // gives U+FFFD and then the letter A.
        if (i >= s.size() || (byte(i) & 0xC0) != 0x80) return kReplacement;
        code = (code << 6) | (byte(i++) & 0x3F);
    }
    // Also refuses surrogates and codes past the Unicode range. C0 80, for instance, decodes to 0,
    // which is below 0x80.
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return kReplacement;
    return code;
}

bool NamedColor(std::string_view name, Color& out) {
    struct Named {
        std::string_view name;
        Color color;
    };
    static constexpr Named kNames[] = {
        {"white", Color::white}, {"black", Color::black},     {"red", Color::red},
        {"green", Color::green}, {"blue", Color::blue},       {"yellow", Color::yellow},
        {"cyan", Color::cyan},   {"magenta", Color::magenta}, {"grey", Color::grey},
        {"gray", Color::gray},
    };
    for (const Named& n : kNames) {
        if (n.name == name) {
            out = n.color;
            return true;
        }
    }
    return false;
}

enum class Tag { Color, Size, Bold, Italic };

struct Style {
    Tag tag;
    int size;
    bool colored;
    Color color;
};

// Reads a tag's text (between '<' and '>'); false when it is no markup this parser knows.
bool ReadTag(std::string_view body, const Style& current, Style& opened, bool& closing, Tag& tag) {
    closing = !body.empty() && body.front() == '/';
    if (closing) body.remove_prefix(1);
    const size_t eq = body.find('=');
    const std::string_view name = body.substr(0, eq);
    const std::string_view value = eq == std::string_view::npos ? "" : body.substr(eq + 1);
    if (name == "color") {
        tag = Tag::Color;
    } else if (name == "size") {
        tag = Tag::Size;
    } else if (name == "b") {
        tag = Tag::Bold;
    } else if (name == "i") {
        tag = Tag::Italic;
    } else {
        return false;
    }
    // A closing tag takes no value, so one with an equals sign is shown as text.
    if (closing) return eq == std::string_view::npos;
    // Starting from the current style lets a size tag inside a colour tag keep the colour.
    opened = current;
    opened.tag = tag;
    if (tag == Tag::Color) {
        opened.colored = true;
        return value.starts_with('#') ? Color::TryParseHtml(value, opened.color)
                                      : NamedColor(value, opened.color);
    }
    if (tag == Tag::Size) {
        int size = 0;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
        // The number must fill the whole value, so 12px is refused. Zero is refused too, as it
        // stands for the text's own size.
        if (error != std::errc() || end != value.data() + value.size() || size <= 0) return false;
        opened.size = size;
        return true;
    }
    return eq == std::string_view::npos;
}

}  // namespace

void RichText::Parse(std::string_view text, bool rich, std::vector<StyledChar>& out) {
    out.clear();
    std::vector<Style> stack;
    // The tag here is only a filler: closing tags are checked against an empty stack first, so it
    // never matches one.
    Style current{Tag::Bold, 0, false, Color()};
    size_t i = 0;
    while (i < text.size()) {
        if (rich && text[i] == '<') {
            const size_t close = text.find('>', i + 1);
            if (close != std::string_view::npos) {
                Style opened{};
                bool closing = false;
                Tag tag{};
                if (ReadTag(text.substr(i + 1, close - i - 1), current, opened, closing, tag)) {
                    if (!closing) {
                        stack.push_back(current);
                        current = opened;
                        i = close + 1;
                        continue;
                    }
                    // Only the innermost open tag can be closed. A bold close inside an open size
                    // tag fails here and is shown as text.
                    if (!stack.empty() && current.tag == tag) {
                        current = stack.back();
                        stack.pop_back();
                        i = close + 1;
                        continue;
                    }
                }
            }
        }
        StyledChar c;
        // For a rejected tag only the opening bracket is consumed here, so a valid tag that begins
        // before the same closing bracket is still found.
        c.code = DecodeUtf8(text, i);
        c.size = current.size;
        c.colored = current.colored;
        c.color = current.color;
        out.push_back(c);
    }
}

}  // namespace engine
