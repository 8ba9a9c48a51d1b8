// Callbacks with an identity, the engine's delegate type. A Callback calls an object's member
// function, a free function, or any callable given together with an explicit token. Two
// callbacks compare equal when they name the same target, so a listener can be found again to
// remove it:
//
//   Callback<int> onGold(this, &StickWindow::RefreshGold);  // identity: object + member function
//   Callback<> onTick(&DailyTick);                            // identity: the function
//   Callback<> onClose(CallbackToken{this, 1}, [this] { Close(); });  // identity: the token
//
// Member and free-function callbacks are stored in place (no allocation); other callables are
// shared between copies. A member callback bound to an engine object (a component or a game
// object) does nothing once that object has been destroyed, so a listener that was never removed
// cannot reach freed memory. Calling an empty callback does nothing.
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Object.h"

namespace engine {

// The identity of a callback made from a lambda or another callable: usually the owning object
// and a number that tells its callbacks apart.
struct CallbackToken {
    const void* owner = nullptr;
    uintptr_t id = 0;
};

template <class... Args>
class Callback {
public:
    Callback() = default;

    // `object`'s member function `method`; `object` may be of a class derived from the method's.
    template <class O, class C>
    requires std::is_convertible_v<O*, C*> Callback(O* object, void (C::*method)(Args...)) {
        BindMember<C>(static_cast<C*>(object), method);
    }
    template <class O, class C>
    requires std::is_convertible_v<const O*, const C*> Callback(const O* object,
                                                                void (C::*method)(Args...) const) {
        BindMember<const C>(static_cast<const C*>(object), method);
    }

    // A free (or static member) function.
    // NOLINTNEXTLINE(google-explicit-constructor): reads as the function pointer it wraps
    Callback(void (*function)(Args...)) {
        if (!function) return;
        Store(function);
        invoke_ = &InvokeFunction;
    }

    // Any callable, identified by `token`: callbacks with equal tokens are equal.
    template <class F>
    requires std::is_invocable_v<F&, Args...> Callback(CallbackToken token, F&& callable)
        : object_(const_cast<void*>(token.owner)),
          callable_(
              std::make_shared<const std::function<void(Args...)>>(std::forward<F>(callable))) {
        Store(token.id);
        invoke_ = &InvokeCallable;
    }

    void operator()(Args... args) const {
        if (invoke_ && alive()) invoke_(*this, std::forward<Args>(args)...);
    }

    explicit operator bool() const { return invoke_ != nullptr; }
    // False once the engine object a member callback is bound to has been destroyed.
    bool alive() const {
        return generation_ == 0 || ObjectSlots::Resolve(slot_, generation_) != nullptr;
    }

    friend bool operator==(const Callback& a, const Callback& b) {
        return a.invoke_ == b.invoke_ && a.object_ == b.object_ && a.slot_ == b.slot_ &&
               a.generation_ == b.generation_ && std::memcmp(a.bytes_, b.bytes_, kBytes) == 0;
    }

private:
    using Invoker = void (*)(const Callback&, Args...);
    // Member function pointers take two words in the Itanium C++ ABI.
    static constexpr size_t kBytes = 2 * sizeof(void*);

    template <class C, class M>
    void BindMember(C* object, M method) {
        static_assert(sizeof(M) <= kBytes);
        if (!object || !method) return;
        object_ = const_cast<std::remove_const_t<C>*>(object);
        Store(method);
        invoke_ = &InvokeMember<C, M>;
        if constexpr (std::is_base_of_v<Object, std::remove_const_t<C>>) {
            slot_ = object->slotIndex();
            generation_ = ObjectSlots::Generation(slot_);
        }
    }

    template <class V>
    void Store(const V& value) {
        std::memcpy(bytes_, &value, sizeof(V));
    }
    template <class V>
    V Load() const {
        V value;
        std::memcpy(&value, bytes_, sizeof(V));
        return value;
    }

    template <class C, class M>
    static void InvokeMember(const Callback& self, Args... args) {
        (static_cast<C*>(self.object_)->*self.Load<M>())(std::forward<Args>(args)...);
    }
    static void InvokeFunction(const Callback& self, Args... args) {
        self.Load<void (*)(Args...)>()(std::forward<Args>(args)...);
    }
    static void InvokeCallable(const Callback& self, Args... args) {
        (*self.callable_)(std::forward<Args>(args)...);
    }

    Invoker invoke_ = nullptr;
    void* object_ = nullptr;
    alignas(void*) unsigned char bytes_[kBytes] = {};
    // The target's slot in the live-object table, for engine objects (generation 0: none).
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
    std::shared_ptr<const std::function<void(Args...)>> callable_;
};

}  // namespace engine
