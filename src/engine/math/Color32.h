// RGBA colour with one byte per channel (textures, vertex colours, packed storage), converting
// to and from Color: bytes map to b / 255, and channels map back clamped and rounded.
#pragma once

#include <cstdint>

#include "engine/math/Color.h"
#include "engine/math/Mathf.h"

namespace engine {

struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(uint8_t rValue, uint8_t gValue, uint8_t bValue, uint8_t aValue)
        : r(rValue), g(gValue), b(bValue), a(aValue) {}
    // Lossy, so explicit: each channel is clamped to 0..1 and rounded to the nearest byte.
    explicit Color32(const Color& c)
        : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}
    // Lossless, so implicit.
    constexpr operator Color() const {  // NOLINT(google-explicit-constructor)
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }

    friend constexpr bool operator==(Color32 x, Color32 y) = default;

private:
    static uint8_t ToByte(float channel) {
        return static_cast<uint8_t>(Mathf::Round(Mathf::Clamp01(channel) * 255.0f));
    }
};

}  // namespace engine
