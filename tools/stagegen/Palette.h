// Palette: the named colours of the stage content. Each name is one shared material
// ("Material/Stage/<name>"), so every piece of one colour is drawn in the same instanced batch.
// Only the materials a run uses are written.
#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <string_view>

namespace stagegen {

class Palette {
public:
    // The material path of a colour; throws std::invalid_argument for an unknown name.
    static std::string Paint(std::string_view name);
    // The materials used so far: resource path (without extension) to material JSON.
    static std::map<std::string, nlohmann::json> UsedMaterials();
};

}  // namespace stagegen
