// What an animator layer is playing: the state's name hashes, how far it is (normalized time:
// 0 at the start, 1 after one length; it grows past 1 as the state keeps playing or looping),
// its clip length and its current speed.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/anim/AnimatorHash.h"

namespace engine {

struct AnimatorStateInfo {
    int32_t shortNameHash = 0;
    // The hash of "<layer name>.<state name>".
    int32_t fullPathHash = 0;
    float normalizedTime = 0.0f;
    // Seconds of the state's clip at speed 1.
    float length = 0.0f;
    // The state's speed times its speed parameter.
    float speed = 1.0f;
    bool loop = false;

    // True for the state's name, or "<layer name>.<state name>".
    bool IsName(std::string_view name) const {
        const int32_t hash = AnimatorHash(name);
        return hash == shortNameHash || hash == fullPathHash;
    }
};

}  // namespace engine
