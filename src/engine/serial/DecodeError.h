// The internal failure of the reader and the binder: thrown where damage is found, turned into
// an Error result at the public entry points, never seen by callers.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace engine::serial {

class DecodeError : public std::runtime_error {
public:
    DecodeError(size_t offset, const std::string& message)
        : std::runtime_error(message), offset_(offset) {}
    size_t offset() const { return offset_; }

private:
    size_t offset_;
};

}  // namespace engine::serial
