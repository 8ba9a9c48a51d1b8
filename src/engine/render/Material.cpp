/*
 * Loads materials from JSON and serves their colours and floats by name. The registrar ties
 * LoadFile to the ".mat.json" suffix; LoadFile passes Read to LoadJsonFile, and Read checks each
 * value before storing it and stops at the first bad one. SetColor and GetColor both route
 * "_Color" to the public color field, so the field and the named property cannot disagree. Other
 * names go to properties_.
 */
#include "engine/render/Material.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/render/JsonFile.h"

namespace engine {

namespace {

constexpr std::string_view kMainColor = "_Color";

// Accepts an HTML colour string or an array of three or four numbers, which are stored as given,
// without clamping or scaling. The array branch writes `out` only after every entry has passed.
bool ReadColor(const nlohmann::json& value, Color& out) {
    if (value.is_string()) return Color::TryParseHtml(value.get<std::string>(), out);
    if (!value.is_array() || value.size() < 3 || value.size() > 4) return false;
    // Alpha starts at 1, so [0.2, 0.4, 0.6] reads as an opaque colour.
    float channels[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    for (size_t i = 0; i < value.size(); ++i) {
        if (!value[i].is_number()) return false;
        channels[i] = value[i].get<float>();
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

// Names must match exactly: "Lit" is refused, and `out` then keeps its value.
bool ReadShader(const nlohmann::json& value, ShaderKind& out) {
    if (!value.is_string()) return false;
    const std::string name = value.get<std::string>();
    if (name == "lit") {
        out = ShaderKind::Lit;
    } else if (name == "unlit") {
        out = ShaderKind::Unlit;
    } else if (name == "transparent") {
        out = ShaderKind::Transparent;
    } else {
        return false;
    }
    return true;
}

// Fills the material from the document; the name of the first bad key, or empty.
std::string Read(const nlohmann::json& doc, Material& material) {
    if (!doc.is_object()) return "document";
    // An absent key leaves the material's default. The contains test has to come first, because
    // indexing a const document by a missing key is undefined in nlohmann::json.
    if (doc.contains("shader") && !ReadShader(doc["shader"], material.shader)) return "shader";
    if (doc.contains("color") && !ReadColor(doc["color"], material.color)) return "color";
    if (doc.contains("colors")) {
        if (!doc["colors"].is_object()) return "colors";
        for (const auto& [key, value] : doc["colors"].items()) {
            Color c;
            if (!ReadColor(value, c)) return "colors." + key;
            // Going through SetColor means a "_Color" entry here replaces the "color" read above.
            material.SetColor(key, c);
        }
    }
    if (doc.contains("floats")) {
        if (!doc["floats"].is_object()) return "floats";
        for (const auto& [key, value] : doc["floats"].items()) {
            if (!value.is_number()) return "floats." + key;
            material.SetFloat(key, value.get<float>());
        }
    }
    return {};
}

const ResourceLoaderRegistrar<Material> materialLoader(".mat.json", &Material::LoadFile);

}  // namespace

std::shared_ptr<Material> Material::LoadFile(const std::filesystem::path& file) {
    std::shared_ptr<Material> material = LoadJsonFile<Material>(file, "Material", &Read);
    if (!material) return nullptr;
    std::string name = file.filename().string();
    // Cuts the whole nine-character suffix, so "stone.mat.json" becomes "stone"; path::stem would
    // leave "stone.mat".
    material->name = name.substr(0, name.size() - std::string_view(".mat.json").size());
    return material;
}

void Material::SetColor(std::string_view propertyName, const Color& value) {
    if (propertyName == kMainColor) {
        color = value;
    } else {
        properties_.SetColor(propertyName, value);
    }
}

// An unset name gives black here, not the white that the property block falls back to by default.
Color Material::GetColor(std::string_view propertyName) const {
    if (propertyName == kMainColor) return color;
    return properties_.GetColor(propertyName, Color::black);
}

void Material::SetFloat(std::string_view propertyName, float value) {
    properties_.SetFloat(propertyName, value);
}

float Material::GetFloat(std::string_view propertyName) const {
    return properties_.GetFloat(propertyName, 0.0f);
}

// True for "_Color" on every material, since the field always holds a value; other names count
// whether set as a colour or as a float.
bool Material::HasProperty(std::string_view propertyName) const {
    return propertyName == kMainColor || properties_.HasColor(propertyName) ||
           properties_.HasFloat(propertyName);
}

}  // namespace engine
