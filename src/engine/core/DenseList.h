// A dense list of elements that know their own place in it (a DenseSlot member): adding and
// removing are O(1), a removed element's place taking the last one, and iteration walks a plain
// array. Systems keep their components in one (renderers, animators, colliders, agents).
//
// Iteration contract: elements are listed in the order they were added until a removal, which
// moves the last element into the freed place. A ForEach pass visits exactly the elements listed
// when it began that have not been removed since: elements added during the pass wait for the
// next pass, and an element removed during it leaves a hole that is filled (again by the last
// element) when the outermost pass ends. Outside a pass, items() holds no holes.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace engine {

class DenseSlot;
template <class T, DenseSlot T::*Member>
class DenseList;

// An element's place in one DenseList, kept by the list.
class DenseSlot {
public:
    // True while the element is in a list.
    bool listed() const { return index_ != kNone; }

private:
    template <class T, DenseSlot T::*Member>
    friend class DenseList;
    static constexpr size_t kNone = SIZE_MAX;
    size_t index_ = kNone;
};

// The list of T whose place in it is T's DenseSlot member `Member`:
// DenseList<Animator, &Animator::systemSlot_>.
template <class T, DenseSlot T::*Member>
class DenseList {
public:
    // Appends `item`; an item listed already stays where it is.
    void Add(T& item) {
        DenseSlot& slot = item.*Member;
        if (slot.listed()) return;
        slot.index_ = items_.size();
        items_.push_back(&item);
    }

    // Takes `item` out; one not listed is ignored.
    void Remove(T& item) {
        DenseSlot& slot = item.*Member;
        if (!slot.listed()) return;
        const size_t index = slot.index_;
        slot.index_ = DenseSlot::kNone;
        if (passes_ > 0) {
            items_[index] = nullptr;
            holes_.push_back(index);
        } else {
            TakeLastInto(index);
        }
    }

    size_t size() const { return items_.size() - holes_.size(); }
    bool empty() const { return size() == 0; }
    // The listed elements; outside a ForEach pass there are no holes (null entries).
    std::span<T* const> items() const { return items_; }

    // Calls visit(T&) for the elements listed when the pass begins, in list order, skipping
    // those removed meanwhile.
    template <class Visit>
    void ForEach(Visit&& visit) {
        ++passes_;
        struct EndPass {
            DenseList& list;
            ~EndPass() {
                if (--list.passes_ == 0) list.FillHoles();
            }
        } end{*this};
        const size_t count = items_.size();
        for (size_t i = 0; i < count; ++i) {
            if (T* item = items_[i]) std::invoke(visit, *item);
        }
    }

private:
    // Moves the last element into `index` and drops the last place.
    void TakeLastInto(size_t index) {
        T* last = items_.back();
        items_.pop_back();
        if (index == items_.size()) return;
        items_[index] = last;
        (last->*Member).index_ = index;
    }

    // Fills the holes from the highest down, so the element moved into a hole is never one.
    void FillHoles() {
        std::sort(holes_.begin(), holes_.end(), std::greater<>());
        for (const size_t hole : holes_) TakeLastInto(hole);
        holes_.clear();
    }

    std::vector<T*> items_;
    std::vector<size_t> holes_;
    int passes_ = 0;
};

}  // namespace engine
