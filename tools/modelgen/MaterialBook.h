// The unit colours and materials. Parts name their colour by a key ("Material/Unit/Lit_2F6FD0",
// "Material/Unit/Glow_FF8A1F" for glowing, unlit parts); baking turns the keys into vertex
// colours, so a unit is drawn with two shared materials only: a white lit one and a white unlit
// one, which the vertex colours tint.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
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
    // The key of `colour`, for a part.
    std::string Use(Colour colour);
    // The colour of a key from Use(); throws for any other text.
    Colour ColourOf(const std::string& key) const;
    // The resource path of the white lit or unlit material, which is then written.
    std::string White(bool glow);

    // Writes every material handed out by White() under `resources`.
    void Write(const std::filesystem::path& resources) const;

private:
    std::map<std::string, Colour> colours_;
    std::set<std::string> written_;
};

}  // namespace modelgen
