/*
 * Turns borrowed material files into tinted copies that stay in memory until one final write.
 * Remap reads a source file, brings its colour to hex text, tints it unless the shader is unlit,
 * and stores the result in written_ under a new path, which it returns; Own puts new materials in
 * the same map. Those new paths have files behind them only once WriteAll has run, so it must come
 * after the last of these calls.
 */
#include "MaterialTinter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace artgen {

namespace {

int Channel(const std::string& hex, size_t at) {
    return std::stoi(hex.substr(at, 2), nullptr, 16);
}

// Rounds to the nearest step, then clamps: 200 at 0.8 gives 160, while 200 at 1.5 gives 300 and is
// held at 255.
int Scaled(int channel, double factor) {
    return std::clamp(static_cast<int>(std::lround(channel * factor)), 0, 255);
}

// A material's colour as "#RRGGBBAA", from either form a material file may hold.
std::string ColourText(const Json& color) {
    if (color.is_string()) {
        std::string hex = color.get<std::string>();
        return hex.size() == 7 ? hex + "FF" : hex;
    }
    char text[10];
    const auto byte = [&color](size_t i) {
        // Array entries run from 0 to 1 and a missing one counts as 1, so [0.5, 0.5] becomes
        // "#8080FFFF".
        return Scaled(255, i < color.size() ? color[i].get<double>() : 1.0);
    };
    std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", byte(0), byte(1), byte(2), byte(3));
    return text;
}

}  // namespace

std::string TintHex(const std::string& hex, const Tint& tint) {
    char text[10];
    std::snprintf(text, sizeof text, "#%02X%02X%02X%s", Scaled(Channel(hex, 1), tint.r),
                  Scaled(Channel(hex, 3), tint.g), Scaled(Channel(hex, 5), tint.b),
                  hex.substr(7, 2).c_str());
    return text;
}

std::string MaterialTinter::Remap(const std::string& material) {
    const std::filesystem::path file = resources_ / (material + ".mat.json");
    std::ifstream in(file);
    if (!in) throw std::runtime_error("missing material " + file.string());
    // Tested after the file is opened, so a missing material throws even without a tint.
    if (tint_.isNeutral()) return material;
    Json content = Json::parse(in);
    const std::string shader = content.value("shader", std::string("lit"));
    const std::string colour = ColourText(content.value("color", Json("#FFFFFFFF")));
    content["color"] = shader == "unlit" ? colour : TintHex(colour, tint_);
    // Folders are folded into the file name: "Material/Stage/Rock" becomes "Stage_Rock".
    std::string flat = material.starts_with("Material/") ? material.substr(9) : material;
    std::replace(flat.begin(), flat.end(), '/', '_');
    const std::string path = "Material/ChapterShow/" + tone_ + "/" + flat;
    written_[path] = std::move(content);
    return path;
}

std::string MaterialTinter::Own(const std::string& name, const std::string& shader,
                                const std::string& color) {
    const std::string path = "Material/ChapterShow/" + tone_ + "/" + name;
    written_[path] = MaterialJson(shader, color);
    return path;
}

void MaterialTinter::WriteAll() const {
    for (const auto& [path, content] : written_) {
        WriteResource(resources_, path, ".mat.json", content);
    }
}

}  // namespace artgen
