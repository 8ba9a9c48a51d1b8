// The outcome of decoding a data file: a value, or an error that says where the data is damaged
// (byte offset) and what is wrong with it.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <variant>

namespace engine::serial {

struct Error {
    size_t offset = 0;
    std::string message;

    // "at byte 12: ..." as one line for logs.
    std::string Describe() const { return "at byte " + std::to_string(offset) + ": " + message; }
};

template <class T>
class Result {
public:
    Result(T value) : state_(std::move(value)) {}      // NOLINT: implicit by design
    Result(Error error) : state_(std::move(error)) {}  // NOLINT: implicit by design

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }

    T& value() & { return std::get<0>(state_); }
    const T& value() const& { return std::get<0>(state_); }
    T&& value() && { return std::get<0>(std::move(state_)); }
    const Error& error() const { return std::get<1>(state_); }

private:
    std::variant<T, Error> state_;
};

}  // namespace engine::serial
