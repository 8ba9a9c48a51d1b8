// NumberText: numbers read from and written as text independently of the locale: reading
// allows surrounding spaces and a leading '+'; writing uses the general form with at most the
// given significant digits, as printf's %g does (0.15f * 100 gives "15").
#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

class NumberText {
public:
    template <class T>
    static std::optional<T> Parse(std::string_view text) {
        const auto first = text.find_first_not_of(" \t");
        if (first == std::string_view::npos) return std::nullopt;
        text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
        if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
        T value{};
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
        return value;
    }

    template <class T>
    static std::string General(T value, int digits) {
        char buffer[64];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                          std::chars_format::general, digits);
        return std::string(buffer, result.ptr);
    }
};
