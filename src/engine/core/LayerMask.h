// Layer names: the 32 object layers (GameObject::layer()) by number and name, and masks of
// layers for the physics queries. The names start as the compiled defaults; the physics module
// replaces them with the project's layer data when the engine starts.
#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class LayerMask {
public:
    static constexpr int kLayerCount = 32;
    // A mask that holds every layer.
    static constexpr int kAllLayers = -1;
    using Names = std::array<std::string, kLayerCount>;

    // The number of the layer with this name, or -1 when no layer has it.
    static int NameToLayer(std::string_view name);
    // The name of a layer, empty for an unnamed or out-of-range number.
    static std::string LayerToName(int layer);
    // The mask of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    // Whether `mask` holds `layer` (false for out-of-range numbers).
    static bool Contains(int mask, int layer) {
        return layer >= 0 && layer < kLayerCount &&
               (static_cast<unsigned>(mask) >> static_cast<unsigned>(layer) & 1u) != 0;
    }

    // The names built into the engine, the same as the project's layer data.
    static const Names& DefaultNames();
    // Replaces every layer name.
    static void SetNames(const Names& names);
};

}  // namespace engine
