// The internal failure of the reader and the binder: thrown where damage is found, turned into
// an Error result at the public entry points, never seen by callers. Also the quoting of names
// in their messages.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine::serial {

class DecodeError : public std::runtime_error {
public:
    DecodeError(size_t offset, const std::string& message)
        : std::runtime_error(message), offset_(offset) {}
    size_t offset() const { return offset_; }

private:
    size_t offset_;
};

// A name in single quotes, as the messages show names.
inline std::string Quoted(std::string_view text) {
    return "'" + std::string(text) + "'";
}

}  // namespace engine::serial
