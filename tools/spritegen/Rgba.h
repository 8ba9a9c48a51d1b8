// Colours with straight (not premultiplied) alpha, channels in 0..1.
#pragma once

#include <algorithm>
#include <cstdint>

namespace spritegen {

struct Rgba {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    // From 0xRRGGBB.
    static constexpr Rgba Hex(uint32_t rgb, float alpha = 1.0f) {
        return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f,
                static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
                static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
    }
    static constexpr Rgba Mix(Rgba from, Rgba to, float t) {
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
                from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
    }
    // Towards black by `amount` (0..1), alpha kept.
    constexpr Rgba Darker(float amount) const {
        return {r * (1 - amount), g * (1 - amount), b * (1 - amount), a};
    }
    // Towards white by `amount` (0..1), alpha kept.
    constexpr Rgba Lighter(float amount) const {
        return {r + (1 - r) * amount, g + (1 - g) * amount, b + (1 - b) * amount, a};
    }
    constexpr Rgba WithAlpha(float alpha) const { return {r, g, b, std::clamp(alpha, 0.0f, 1.0f)}; }
};

inline constexpr Rgba kWhite = Rgba::Hex(0xFFFFFF);
inline constexpr Rgba kBlack = Rgba::Hex(0x000000);

}  // namespace spritegen
