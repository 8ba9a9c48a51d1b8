// Listener lists of UI controls (Button.onClick, Toggle.onValueChanged, ...). Invoke calls the
// listeners registered when it starts: a listener may add or remove listeners, clear the list
// or destroy the control (even its whole window) without disturbing the running dispatch.
// The list is copy-on-write, so invoking costs no allocation; changing it allocates.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Callback.h"

namespace engine {

template <class... Args>
class Event {
public:
    using Listener = Callback<Args...>;

    void AddListener(Listener listener) {
        if (!listener) return;
        auto next = Copy();
        next->push_back(std::move(listener));
        listeners_ = std::move(next);
    }
    // A callable without an identity; only RemoveAllListeners removes it.
    template <class F>
    requires(std::is_invocable_v<F&, Args...> &&
             !std::is_convertible_v<F, Listener>) void AddListener(F&& callable) {
        AddListener(Listener(CallbackToken{this, ++anonymous_}, std::forward<F>(callable)));
    }
    // Removes every registration of `listener`.
    void RemoveListener(const Listener& listener) {
        if (!listeners_) return;
        auto next = Copy();
        std::erase(*next, listener);
        listeners_ = std::move(next);
    }
    void RemoveAllListeners() { listeners_.reset(); }
    int listenerCount() const { return listeners_ ? static_cast<int>(listeners_->size()) : 0; }

    void Invoke(Args... args) const {
        const std::shared_ptr<const std::vector<Listener>> snapshot = listeners_;
        if (!snapshot) return;
        for (const Listener& listener : *snapshot) listener(args...);
    }

private:
    std::shared_ptr<std::vector<Listener>> Copy() const {
        return listeners_ ? std::make_shared<std::vector<Listener>>(*listeners_)
                          : std::make_shared<std::vector<Listener>>();
    }

    std::shared_ptr<const std::vector<Listener>> listeners_;
    uintptr_t anonymous_ = 0;
};

}  // namespace engine
