// A list of components in the order they were enabled: adding appends, removing closes the gap,
// so the rest keep their order. Each element holds its place as an enable-order number (the
// member `Order`, 0 while not listed); the numbers rise along the list, so removal finds its
// element by binary search and costs one move of the elements after it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// The list of T whose enable-order number is T's member `Order`:
// EnableOrderList<LineRenderer, &LineRenderer::effectOrder_>.
template <class T, uint64_t T::*Order>
class EnableOrderList {
public:
    // Appends `item`; an item listed already stays where it is.
    void Add(T& item) {
        if (item.*Order != 0) return;
        item.*Order = next_++;
        items_.push_back(&item);
    }

    // Takes `item` out; one not listed is ignored.
    void Remove(T& item) {
        const uint64_t order = item.*Order;
        if (order == 0) return;
        const auto at =
            std::lower_bound(items_.begin(), items_.end(), order,
                             [](const T* listed, uint64_t o) { return listed->*Order < o; });
        items_.erase(at);
        item.*Order = 0;
    }

    size_t size() const { return items_.size(); }
    // The listed elements, the earliest added first.
    std::span<T* const> items() const { return items_; }

private:
    std::vector<T*> items_;
    uint64_t next_ = 1;
};

}  // namespace engine
