// Rng: a small seeded generator (SplitMix64) for the scattered decoration, so a rerun of the
// generator writes the same files on every platform.
#pragma once

#include <cstdint>

namespace stagegen {

class Rng {
public:
    explicit Rng(uint64_t seed) : state_(seed) {}

    // A float in [min, max).
    float Range(float min, float max) {
        const auto unit = static_cast<float>(Next() >> 40) / static_cast<float>(1ull << 24);
        return min + (max - min) * unit;
    }
    // An int in [min, max].
    int Int(int min, int max) {
        const auto span = static_cast<uint64_t>(max - min + 1);
        return min + static_cast<int>(Next() % span);
    }
    // True with probability `p`.
    bool Chance(float p) { return Range(0.0f, 1.0f) < p; }

private:
    uint64_t Next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    uint64_t state_;
};

}  // namespace stagegen
