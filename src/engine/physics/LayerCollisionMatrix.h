// Which layers touch: a symmetric 32 x 32 table. Colliders on two layers that do not touch
// raise no events, and a body is not pushed out of a collider on a layer it does not touch.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/core/LayerMask.h"

namespace engine {

class LayerCollisionMatrix {
public:
    // Every layer touches every layer.
    LayerCollisionMatrix();

    // Layers outside 0..31 touch nothing.
    bool Collides(int a, int b) const { return LayerMask::Contains(MaskOf(a), b); }
    // Sets whether layers a and b touch (both ways); out-of-range numbers are ignored.
    void Set(int a, int b, bool collide);
    // The mask of the layers that touch `layer`.
    int MaskOf(int layer) const {
        const auto index = static_cast<size_t>(layer);
        return index < rows_.size() ? static_cast<int>(rows_[index]) : 0;
    }

    // For each layer, the mask of the layers that touch it.
    std::span<const uint32_t> rows() const { return rows_; }

private:
    std::array<uint32_t, LayerMask::kLayerCount> rows_;
};

}  // namespace engine
