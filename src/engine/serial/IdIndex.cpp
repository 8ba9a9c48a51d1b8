#include "engine/serial/IdIndex.h"

#include <bit>

namespace engine::serial {

bool IdIndex::Insert(int32_t id, uint32_t position) {
    // At most half full, so probes stay short.
    if (2 * (used_ + 1) > slots_.size()) Grow(slots_.empty() ? 64 : 2 * slots_.size());
    for (size_t i = SlotOf(id);; i = (i + 1) & (slots_.size() - 1)) {
        Slot& slot = slots_[i];
        if (slot.position == kNone) {
            slot = {id, position};
            ++used_;
            return true;
        }
        if (slot.id == id) return false;
    }
}

void IdIndex::Reserve(size_t count) {
    if (2 * count > slots_.size()) Grow(std::bit_ceil(2 * count));
}

void IdIndex::Grow(size_t capacity) {
    std::vector<Slot> old(capacity);
    old.swap(slots_);
    shift_ = static_cast<unsigned>(std::countl_zero(capacity)) + 1;
    used_ = 0;
    for (const Slot& slot : old) {
        if (slot.position != kNone) Insert(slot.id, slot.position);
    }
}

}  // namespace engine::serial
