// HTML-style hex colour parsing.
#include "engine/math/Color.h"

#include <array>

#include "engine/math/Color32.h"

namespace engine {

namespace {

// Gives 0..15 for a hex digit and -1 for any other character, so callers must test the sign before
// combining digits.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

bool Color::TryParseHtml(std::string_view text, Color& out) {
    if (text.empty() || text.front() != '#') return false;
    const std::string_view digits = text.substr(1);
    if (digits.size() != 6 && digits.size() != 8) return false;
    // Alpha starts at 255, so six digits, which never reach bytes[3], give an opaque colour.
    std::array<uint8_t, 4> bytes{0, 0, 0, 255};
    // The length check above leaves an even count, so digits[i + 1] exists.
    for (size_t i = 0; i < digits.size(); i += 2) {
        const int high = HexDigit(digits[i]);
        const int low = HexDigit(digits[i + 1]);
        if (high < 0 || low < 0) return false;
        // "80" gives 8 * 16 + 0 = 128.
        bytes[i / 2] = static_cast<uint8_t>(high * 16 + low);
    }
    out = Color32(bytes[0], bytes[1], bytes[2], bytes[3]);
    return true;
}

}  // namespace engine
