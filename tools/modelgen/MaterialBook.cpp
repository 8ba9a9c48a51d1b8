#include "MaterialBook.h"

#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace modelgen {
namespace {

std::string HexOf(uint32_t rgb) {
    char hex[7];
    std::snprintf(hex, sizeof hex, "%06X", static_cast<unsigned>(rgb & 0xFFFFFF));
    return hex;
}

}  // namespace

std::string MaterialBook::Use(Colour colour) {
    const std::string name = (colour.glow ? "Glow_" : "Lit_") + HexOf(colour.rgb);
    names_.insert(name);
    return "Material/Unit/" + name;
}

void MaterialBook::Write(const std::filesystem::path& resources) const {
    const std::filesystem::path folder = resources / "Material" / "Unit";
    std::filesystem::create_directories(folder);
    for (const std::string& name : names_) {
        const bool glow = name.starts_with("Glow_");
        std::ofstream out(folder / (name + ".mat.json"));
        out << R"({"shader": ")" << (glow ? "unlit" : "lit") << R"(", "color": "#)"
            << name.substr(name.find('_') + 1) << "\"}\n";
        if (!out) throw std::runtime_error("cannot write material " + name);
    }
}

}  // namespace modelgen
