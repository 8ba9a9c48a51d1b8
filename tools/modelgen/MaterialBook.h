// The unit materials: one lit (or unlit, for glowing parts) material per colour in use, named
// after its colour ("Material/Unit/Lit_2F6FD0", "Material/Unit/Glow_FF8A1F"), so kinds that
// share a colour share its material.
#pragma once

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>

namespace modelgen {

struct Colour {
    uint32_t rgb = 0xFFFFFF;
    // Glowing: unlit, so it reads at full strength from any side.
    bool glow = false;
};

inline Colour Hex(uint32_t rgb) {
    return {rgb, false};
}
inline Colour Glow(uint32_t rgb) {
    return {rgb, true};
}

class MaterialBook {
public:
    // The resource path of the material of `colour`.
    std::string Use(Colour colour);

    // Writes every material used under `resources`.
    void Write(const std::filesystem::path& resources) const;

private:
    std::set<std::string> names_;
};

}  // namespace modelgen
