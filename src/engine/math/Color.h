// Linear RGBA colour with float channels in 0..1 (values outside are kept, as for HDR tints),
// the named colours of the classic component engine, blending and HTML-style hex parsing for the
// colours data files write as "#RRGGBB" or "#RRGGBBAA".
#pragma once

#include <string_view>

#include "engine/math/Mathf.h"
#include "engine/math/Vector4.h"

namespace engine {

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    constexpr Color() = default;
    constexpr Color(float rValue, float gValue, float bValue, float aValue = 1.0f)
        : r(rValue), g(gValue), b(bValue), a(aValue) {}

    static const Color white;
    static const Color black;
    static const Color red;
    static const Color green;
    static const Color blue;
    static const Color yellow;
    static const Color cyan;
    static const Color magenta;
    static const Color gray;
    static const Color grey;
    static const Color clear;

    static constexpr Color LerpUnclamped(const Color& x, const Color& y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
                x.a + (y.a - x.a) * t};
    }
    static constexpr Color Lerp(const Color& x, const Color& y, float t) {
        return LerpUnclamped(x, y, Mathf::Clamp01(t));
    }

    // Parses "#RRGGBB" (opaque) or "#RRGGBBAA", hex digits in either case. On failure returns
    // false and leaves `out` unchanged.
    static bool TryParseHtml(std::string_view text, Color& out);

    constexpr Color& operator+=(const Color& c) {
        return r += c.r, g += c.g, b += c.b, a += c.a, *this;
    }
    constexpr Color& operator-=(const Color& c) {
        return r -= c.r, g -= c.g, b -= c.b, a -= c.a, *this;
    }
    constexpr Color& operator*=(float d) { return r *= d, g *= d, b *= d, a *= d, *this; }
};

inline constexpr Color Color::white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::blue{0.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::yellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
inline constexpr Color Color::cyan{0.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::magenta{1.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::grey{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::clear{0.0f, 0.0f, 0.0f, 0.0f};

constexpr Color operator+(const Color& x, const Color& y) {
    return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
}
constexpr Color operator-(const Color& x, const Color& y) {
    return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
}
// Channel-wise product (tinting).
constexpr Color operator*(const Color& x, const Color& y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
}
constexpr Color operator*(const Color& c, float d) {
    return {c.r * d, c.g * d, c.b * d, c.a * d};
}
constexpr Color operator*(float d, const Color& c) {
    return c * d;
}
constexpr Color operator/(const Color& c, float d) {
    return {c.r / d, c.g / d, c.b / d, c.a / d};
}
// Tolerant, like vectors: colours closer than 1e-5 compare equal.
constexpr bool operator==(const Color& x, const Color& y) {
    return Vector4(x.r, x.g, x.b, x.a) == Vector4(y.r, y.g, y.b, y.a);
}

}  // namespace engine
