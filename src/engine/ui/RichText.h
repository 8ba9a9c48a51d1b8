// Turns a UI text (UTF-8, optionally with markup) into styled characters. The markup:
// <color=#RRGGBB>, <color=#RRGGBBAA> or <color=name> ... </color>, <size=N> ... </size>, and
// <b>, <i> (accepted and dropped: the font has no bold or italic face). Tags nest; a tag that
// is malformed or does not match the open one is shown as text. Bytes that are not valid UTF-8
// become U+FFFD.
#pragma once

#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

struct StyledChar {
    char32_t code = 0;
    // Pixel size from a <size> tag, or 0 for the text's own size.
    int size = 0;
    // From a <color> tag; otherwise the text's own colour applies.
    bool colored = false;
    Color color;
};

class RichText {
public:
    // Replaces `out` with the characters of `text`; markup is read only when `rich` is set.
    static void Parse(std::string_view text, bool rich, std::vector<StyledChar>& out);
};

}  // namespace engine
