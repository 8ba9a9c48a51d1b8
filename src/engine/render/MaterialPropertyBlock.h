// Per-renderer overrides of material properties (colours and floats by name, e.g. a hit flash
// or a fade through "_Color"), so one shared material serves many renderers that differ in a
// value. Instanced drawing reads the block's "_Color", "_Alpha" and "_Indensity" per instance
// (MeshRenderer.h says how they change the drawn colour).
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

class MaterialPropertyBlock {
public:
    void SetColor(std::string_view name, const Color& value);
    void SetFloat(std::string_view name, float value);
    // The value set under `name`, or `fallback`.
    Color GetColor(std::string_view name, const Color& fallback = Color::white) const;
    float GetFloat(std::string_view name, float fallback = 0.0f) const;
    bool HasColor(std::string_view name) const;
    bool HasFloat(std::string_view name) const;
    void Clear();
    bool isEmpty() const { return colors_.empty() && floats_.empty(); }

private:
    std::vector<std::pair<std::string, Color>> colors_;
    std::vector<std::pair<std::string, float>> floats_;
};

}  // namespace engine
