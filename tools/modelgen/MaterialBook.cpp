/*
 * Names colours by a text key, looks them up again, and writes the shared white materials as small
 * JSON files. PathOf builds both the keys and the material paths, but only paths requested through
 * White are remembered for Write.
 */
#include "MaterialBook.h"

#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace modelgen {
namespace {

std::string HexOf(uint32_t rgb) {
    // Six digits and the terminator; the mask below keeps the number from needing more.
    char hex[7];
    std::snprintf(hex, sizeof hex, "%06X", static_cast<unsigned>(rgb & 0xFFFFFF));
    return hex;
}

std::string PathOf(Colour colour) {
    return std::string("Material/Unit/") + (colour.glow ? "Glow_" : "Lit_") + HexOf(colour.rgb);
}

}  // namespace

std::string MaterialBook::Use(Colour colour) {
    std::string key = PathOf(colour);
    colours_[key] = colour;
    return key;
}

Colour MaterialBook::ColourOf(const std::string& key) const {
    const auto it = colours_.find(key);
    if (it == colours_.end()) throw std::logic_error("no colour " + key);
    return it->second;
}

std::string MaterialBook::White(bool glow) {
    std::string path = PathOf({0xFFFFFF, glow});
    written_.insert(path);
    return path;
}

void MaterialBook::Write(const std::filesystem::path& resources) const {
    for (const std::string& path : written_) {
        const std::filesystem::path file = resources / (path + ".mat.json");
        std::filesystem::create_directories(file.parent_path());
        const std::string name = file.filename().string();
        // Shader and colour are read back from the file name, so this must change along with
        // PathOf: "Lit_FFFFFF.mat.json" gives lit and FFFFFF.
        const bool glow = name.starts_with("Glow_");
        std::ofstream out(file);
        out << R"({"shader": ")" << (glow ? "unlit" : "lit") << R"(", "color": "#)"
            << name.substr(name.find('_') + 1, 6) << "\"}\n";
        // Catches a failed open as well as a failed write, since both leave the stream in error.
        if (!out) throw std::runtime_error("cannot write material " + path);
    }
}

}  // namespace modelgen
