/*
 * Feeds every draw from one shared 128-bit state, created on first use and replaced by SetSeed().
 * Both Range() overloads go through Next(), so mixing them changes the sequence that each one
 * sees. The state has no lock, so seeding and drawing must not overlap between threads.
 */
#include "engine/math/Random.h"

#include <random>

namespace engine {
namespace {

struct State {
    uint32_t s[4];
};

uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

State Seeded(uint64_t seed) {
    // SplitMix advances seed by reference, so the second call yields different bits.
    const uint64_t a = SplitMix(seed);
    const uint64_t b = SplitMix(seed);
    return State{{static_cast<uint32_t>(a), static_cast<uint32_t>(a >> 32),
                  static_cast<uint32_t>(b), static_cast<uint32_t>(b >> 32)}};
}

State& Current() {
    static State state =
        Seeded((static_cast<uint64_t>(std::random_device{}()) << 32) ^ std::random_device{}());
    return state;
}

uint32_t Rotl(uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

}  // namespace

void Random::SetSeed(uint64_t seed) {
    Current() = Seeded(seed);
}

uint32_t Random::Next() {
    uint32_t* s = Current().s;
    const uint32_t result = Rotl(s[1] * 5, 7) * 9;
    // Taken before s[1] is overwritten below.
    const uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 11);
    return result;
}

int32_t Random::Range(int32_t min, int32_t maxExclusive) {
    if (maxExclusive <= min) return min;
    // Widened before subtracting: the full int32_t span, 4294967295, would overflow 32-bit signed
    // arithmetic.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
    // Multiply-shift maps 32 bits onto the span without a modulo bias worth measuring.
    const uint64_t pick = (static_cast<uint64_t>(Next()) * span) >> 32;
    return static_cast<int32_t>(min + static_cast<int64_t>(pick));
}

float Random::Range(float min, float max) {
    // 24 bits convert to float exactly, so 16777215 / 16777215 gives exactly 1.
    const float unit = static_cast<float>(Next() >> 8) / static_cast<float>((1u << 24) - 1);
    return min + (max - min) * unit;
}

}  // namespace engine
