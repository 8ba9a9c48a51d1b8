/*
 * Stores the table as one bit mask per layer and keeps it symmetric by writing both rows.
 */
#include "engine/physics/LayerCollisionMatrix.h"

namespace engine {

LayerCollisionMatrix::LayerCollisionMatrix() {
    rows_.fill(~0u);
}

void LayerCollisionMatrix::Set(int a, int b, bool collide) {
    const int count = LayerMask::kLayerCount;
    if (a < 0 || b < 0 || a >= count || b >= count) return;
    const uint32_t bitA = 1u << static_cast<unsigned>(a);
    const uint32_t bitB = 1u << static_cast<unsigned>(b);
    uint32_t& rowA = rows_[static_cast<size_t>(a)];
    uint32_t& rowB = rows_[static_cast<size_t>(b)];
    // Set(3, 5, false) clears bit 5 of row 3 and bit 3 of row 5; with a == b both references name
    // one row.
    if (collide) {
        rowA |= bitB;
        rowB |= bitA;
    } else {
        rowA &= ~bitB;
        rowB &= ~bitA;
    }
}

}  // namespace engine
