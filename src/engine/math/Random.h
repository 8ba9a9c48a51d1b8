// The one source of random numbers: a fast seeded generator (xoshiro128**). Runs are
// reproducible with a fixed seed (--seed, tests); unseeded, it starts from the system's entropy.
#pragma once

#include <cstdint>

namespace engine {

class Random {
public:
    static void SetSeed(uint64_t seed);
    // Uniform 32 random bits.
    static uint32_t Next();
    // Integer in [min, maxExclusive); min when the range is empty.
    static int32_t Range(int32_t min, int32_t maxExclusive);
    // Float in [min, max], both ends included.
    static float Range(float min, float max);
    // Float in [0, 1].
    static float value() { return Range(0.0f, 1.0f); }
};

}  // namespace engine
