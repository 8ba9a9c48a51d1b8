// Weak handles to engine objects. A Ref reads as empty once its target is destroyed; two Refs
// compare equal when they name the same object. Dereferencing an empty Ref throws
// MissingReference, which the frame loop logs.
#pragma once

#include <compare>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class Object;

class MissingReference : public std::runtime_error {
public:
    explicit MissingReference(const std::string& what) : std::runtime_error(what) {}
};

// The table of live objects. Each object holds one slot while it lives; a slot's generation
// changes when its object is destroyed, so old handles stop matching.
class ObjectSlots {
public:
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 1;
    };
    static uint32_t Acquire(Object* object);
    static void Release(uint32_t index);
    static Object* Resolve(uint32_t index, uint32_t generation) {
        const std::vector<Slot>& s = slots();
        if (index >= s.size() || s[index].generation != generation) return nullptr;
        return s[index].object;
    }
    static uint32_t Generation(uint32_t index) { return slots()[index].generation; }

private:
    static std::vector<Slot>& slots();
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor): reads like a null pointer
    Ref(T* target) {        // NOLINT(google-explicit-constructor): handles are taken from objects
        if (target) {
            index_ = target->slotIndex();
            generation_ = ObjectSlots::Generation(index_);
        }
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : Ref(other.get()) {}  // NOLINT(google-explicit-constructor)

    T* get() const {
        if (generation_ == 0) return nullptr;
        return static_cast<T*>(ObjectSlots::Resolve(index_, generation_));
    }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = get();
        if (!target)
            throw MissingReference("The referenced object has been destroyed or was never set.");
        return *target;
    }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const {
        return index_ == other.index_ && generation_ == other.generation_;
    }
    // An empty Ref equals nullptr, also when its target has been destroyed.
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

    // Base to derived: empty when the target is not a U.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(get()));
    }

private:
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace engine
