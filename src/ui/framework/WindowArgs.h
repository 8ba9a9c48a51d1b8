// WindowArgs: the open data of a window, up to five values of any types, type-erased. The number
// of values is the arity of the open; a window reads the values of the arity it takes with
// Take, which matches each value by its exact (decayed) type. Text literals are stored as
// std::string.
//
//   WindowManager::Instance().OpenWindow(WindowName::ConfirmWindow, text, action, false);
//   ...
//   std::string message; Action confirm; bool only = false;
//   if (args.Take(message, confirm, only)) { ... }
#pragma once

#include <any>
#include <array>
#include <cstddef>
#include <string>
#include <type_traits>
#include <utility>

class WindowArgs {
public:
    static constexpr size_t kMaxValues = 5;

    // How a value is stored: decayed, with text literals as std::string.
    template <class T>
    using Stored = std::conditional_t<std::is_same_v<std::decay_t<T>, const char*> ||
                                          std::is_same_v<std::decay_t<T>, char*>,
                                      std::string, std::decay_t<T>>;

    WindowArgs() = default;

    template <class... T>
    requires(sizeof...(T) <= kMaxValues) static WindowArgs Of(T&&... values) {
        WindowArgs args;
        ((args.values_[args.arity_++] = Stored<T>(std::forward<T>(values))), ...);
        return args;
    }

    size_t arity() const { return arity_; }
    bool empty() const { return arity_ == 0; }
    const std::any& at(size_t index) const { return values_.at(index); }

    // The index of the first value that is not of its type in `T...`, or arity() when the
    // values match them all. Only meaningful when the arity is sizeof...(T).
    template <class... T>
    size_t FirstMismatch() const {
        size_t index = 0;
        const bool all = ((values_[index].type() == typeid(T) ? (++index, true) : false) && ...);
        return all ? arity_ : index;
    }

    // With exactly sizeof...(T) values of the types T...: copies them into `out...` and answers
    // true. Otherwise answers false and leaves `out...` as they are.
    template <class... T>
    bool Take(T&... out) const {
        if (arity_ != sizeof...(T) || FirstMismatch<T...>() != arity_) return false;
        size_t index = 0;
        ((out = *std::any_cast<T>(&values_[index++])), ...);
        return true;
    }

private:
    std::array<std::any, kMaxValues> values_;
    size_t arity_ = 0;
};
