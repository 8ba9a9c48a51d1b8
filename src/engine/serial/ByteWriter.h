// Appends little-endian values and length-prefixed strings to a byte buffer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::serial {

// Builds a byte buffer by appending at its end. Multi-byte integers pass through Bits, which emits
// the lowest byte first whatever the machine's own byte order. Take moves the buffer out, so it
// belongs after the last write.
class ByteWriter {
public:
    void U8(uint8_t value) { bytes_.push_back(value); }
    void Bits(uint64_t bits, size_t size) {
        for (size_t i = 0; i < size; ++i) bytes_.push_back(static_cast<uint8_t>(bits >> (8 * i)));
    }
    void I32(int32_t value) { Bits(static_cast<uint32_t>(value), 4); }
    void Bytes(const void* data, size_t size) {
        const auto* begin = static_cast<const uint8_t*>(data);
        bytes_.insert(bytes_.end(), begin, begin + size);
    }
    // The UTF-8 byte count in 7-bit groups, then the bytes.
    void String(std::string_view text) {
        auto length = static_cast<uint32_t>(text.size());
        while (length >= 0x80) {
            // The cast keeps the low seven bits, and the set high bit says another group follows:
            // 300 becomes 0xAC, then 0x02.
            U8(static_cast<uint8_t>(length | 0x80));
            length >>= 7;
        }
        U8(static_cast<uint8_t>(length));
        Bytes(text.data(), text.size());
    }
    void Zeros(size_t count) { bytes_.resize(bytes_.size() + count, 0); }

    std::vector<uint8_t> Take() { return std::move(bytes_); }

private:
    std::vector<uint8_t> bytes_;
};

}  // namespace engine::serial
