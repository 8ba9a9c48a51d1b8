// IdIndex: the position of each record id of a stream, in an open-addressing table. Ids are
// arbitrary 32-bit values, mostly small and sequential, so a multiplicative hash with linear
// probing finds them in a probe or two, with no allocation per entry.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine::serial {

class IdIndex {
public:
    // Records `position` for `id`; false when the id is taken.
    bool Insert(int32_t id, uint32_t position) { return Emplace(id, position).second; }
    // The position recorded for `id` and false; when there is none, records `position` and
    // answers it and true.
    std::pair<uint32_t, bool> Emplace(int32_t id, uint32_t position) {
        // At most half full, so probes stay short.
        if (2 * (used_ + 1) > slots_.size()) Grow(slots_.empty() ? 64 : 2 * slots_.size());
        for (size_t i = SlotOf(id);; i = (i + 1) & (slots_.size() - 1)) {
            Slot& slot = slots_[i];
            if (slot.position == kNone) {
                slot = {id, position};
                ++used_;
                return {position, true};
            }
            if (slot.id == id) return {slot.position, false};
        }
    }
    // The position recorded for `id`, or kNone.
    uint32_t Find(int32_t id) const {
        if (slots_.empty()) return kNone;
        for (size_t i = SlotOf(id);; i = (i + 1) & (slots_.size() - 1)) {
            const Slot& slot = slots_[i];
            if (slot.position == kNone || slot.id == id) return slot.position;
        }
    }
    // Makes room for `count` ids without growing.
    void Reserve(size_t count);

    static constexpr uint32_t kNone = UINT32_MAX;

private:
    struct Slot {
        int32_t id = 0;
        uint32_t position = kNone;  // kNone: the slot is free
    };

    size_t SlotOf(int32_t id) const {
        // Fibonacci hashing spreads sequential ids over the whole table.
        const uint64_t hash = uint64_t{static_cast<uint32_t>(id)} * 0x9E3779B97F4A7C15ull;
        return static_cast<size_t>(hash >> shift_);
    }
    void Grow(size_t capacity);

    std::vector<Slot> slots_;
    size_t used_ = 0;
    unsigned shift_ = 64;  // 64 minus log2 of the slot count
};

}  // namespace engine::serial
