// Name hashes of animator parameters and states (32-bit FNV-1a), so callers that set a parameter
// every frame can look it up by a precomputed number instead of by text.
#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

constexpr int32_t AnimatorHash(std::string_view name) {
    uint32_t hash = 2166136261u;
    for (const char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<int32_t>(hash);
}

}  // namespace engine
