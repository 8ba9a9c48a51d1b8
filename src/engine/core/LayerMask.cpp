/*
 * Maps layer numbers to names through one shared table, which starts as a copy of the defaults and
 * which SetNames overwrites while the defaults stay intact.
 */
#include "engine/core/LayerMask.h"

namespace engine {
namespace {

LayerMask::Names MakeDefaultNames() {
    LayerMask::Names names;
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    names[8] = "Obstacle";
    names[9] = "Soldier";
    names[10] = "Enemy";
    names[11] = "Trigger";
    names[12] = "ChapterShow";
    return names;
}

LayerMask::Names& CurrentNames() {
    static LayerMask::Names names = LayerMask::DefaultNames();
    return names;
}

}  // namespace

const LayerMask::Names& LayerMask::DefaultNames() {
    static const Names names = MakeDefaultNames();
    return names;
}

void LayerMask::SetNames(const Names& names) {
    CurrentNames() = names;
}

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so without this check an empty name would match the first
    // of them.
    if (name.empty()) return -1;
    const Names& names = CurrentNames();
    for (int i = 0; i < kLayerCount; ++i) {
        if (names[static_cast<size_t>(i)] == name) return i;
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return {};
    return CurrentNames()[static_cast<size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    unsigned mask = 0;
    for (std::string_view name : names) {
        const int layer = NameToLayer(name);
        // With the default names, "Default" (0) and "UI" (5) give 1 | 32 = 33. The shift is
        // unsigned so that layer 31 can use the top bit.
        if (layer >= 0) mask |= 1u << static_cast<unsigned>(layer);
    }
    return static_cast<int>(mask);
}

}  // namespace engine
