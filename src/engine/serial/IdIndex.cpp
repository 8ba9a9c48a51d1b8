/*
 * Sizes and rehashes the id table, keeping the slot count a power of two for the probe mask.
 */
#include "engine/serial/IdIndex.h"

#include <bit>

namespace engine::serial {

void IdIndex::Reserve(size_t count) {
    if (2 * count > slots_.size()) Grow(std::bit_ceil(2 * count));
}

void IdIndex::Grow(size_t capacity) {
    std::vector<Slot> old(capacity);
    old.swap(slots_);
    // For 64 slots this gives 57 + 1 = 58, leaving the top 6 hash bits as slot number.
    shift_ = static_cast<unsigned>(std::countl_zero(capacity)) + 1;
    used_ = 0;
    for (const Slot& slot : old) {
        if (slot.position != kNone) Insert(slot.id, slot.position);
    }
}

}  // namespace engine::serial
