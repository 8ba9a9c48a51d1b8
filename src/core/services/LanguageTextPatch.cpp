#include "core/services/LanguageTextPatch.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/data/L.h"
#include "engine/ui/Text.h"

QV_REGISTER_TYPE(LanguageTextPatch, engine::Component);

namespace {
// The 32-bit whole number `text` reads as: an optional sign and digits, with white space around.
std::optional<int32_t> WholeNumber(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n\v\f";
    const size_t begin = text.find_first_not_of(kSpace);
    if (begin == std::string_view::npos) return std::nullopt;
    text = text.substr(begin, text.find_last_not_of(kSpace) - begin + 1);
    if (text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return std::nullopt;
    }
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}
}  // namespace

void LanguageTextPatch::OnEnable() {
    auto* text = GetComponent<engine::Text>();
    // A localised text that itself reads as a number must not be looked up again.
    if (!text || text->text().empty() || (!_str.empty() && text->text() == _str)) return;
    const std::optional<int32_t> id = WholeNumber(text->text());
    if (!id) return;
    _str = L::G(*id);
    text->SetText(_str);
}
