// Materials: how a mesh is shaded. A colour ("_Color"), a shader kind (lit by the scene's light,
// unlit, or transparent: lit and alpha blended), and further named colours and floats that
// particular uses read (a UI grey-out reads "_Saturation"). Shared by every renderer that uses
// it; per-renderer changes go through a MaterialPropertyBlock. Resources::Load<Material>(path)
// reads "<path>.mat.json": {"shader": "lit" | "unlit" | "transparent", "color": "#RRGGBBAA" or
// [r, g, b, a], "colors": {name: colour}, "floats": {name: number}}.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace engine {

enum class ShaderKind { Lit, Unlit, Transparent };

class Material {
public:
    Material() = default;
    explicit Material(ShaderKind kind, const Color& tint = Color::white)
        : shader(kind), color(tint) {}

    // Null, after logging what is wrong, when the file is missing or malformed.
    static std::shared_ptr<Material> LoadFile(const std::filesystem::path& file);

    ShaderKind shader = ShaderKind::Lit;
    Color color = Color::white;
    std::string name;

    // "_Color" is `color`; other names live in the material's own table.
    void SetColor(std::string_view propertyName, const Color& value);
    Color GetColor(std::string_view propertyName) const;
    void SetFloat(std::string_view propertyName, float value);
    float GetFloat(std::string_view propertyName) const;
    bool HasProperty(std::string_view propertyName) const;

    bool transparent() const { return shader == ShaderKind::Transparent; }

private:
    MaterialPropertyBlock properties_;
};

}  // namespace engine
