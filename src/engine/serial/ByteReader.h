// A bounded little-endian cursor over the input bytes. Every read checks the bytes left first and
// throws DecodeError (with the offset and what was being read) instead of reading past the end.
#pragma once

#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

#include "engine/serial/DecodeError.h"

namespace engine::serial {

class ByteReader {
public:
    explicit ByteReader(std::span<const uint8_t> data) : data_(data) {}

    size_t offset() const { return offset_; }
    size_t left() const { return data_.size() - offset_; }
    bool atEnd() const { return offset_ == data_.size(); }

    [[noreturn]] void FailAt(size_t offset, const std::string& message) const {
        throw DecodeError(offset, message);
    }
    [[noreturn]] void Fail(const std::string& message) const { FailAt(offset_, message); }

    void Need(size_t count, const char* what) const {
        if (count > left()) FailTruncated(count, what);
    }

    uint8_t U8(const char* what) {
        Need(1, what);
        return data_[offset_++];
    }

    // A fixed-size little-endian value of 1, 2, 4 or 8 bytes, as raw bits (the host is
    // little-endian). Each size is one load of its own width.
    uint64_t Bits(size_t size, const char* what) {
        Need(size, what);
        const uint8_t* at = data_.data() + offset_;
        offset_ += size;
        switch (size) {
            case 1:
                return *at;
            case 2:
                return Load<uint16_t>(at);
            case 4:
                return Load<uint32_t>(at);
            case 8:
                return Load<uint64_t>(at);
            default:
                Fail(std::string("no value is ") + std::to_string(size) + " bytes wide: " + what);
        }
    }

    int32_t I32(const char* what) { return static_cast<int32_t>(Bits(4, what)); }

    // A count that must not be negative.
    uint32_t Count(const char* what) {
        const size_t at = offset_;
        const int32_t value = I32(what);
        if (value < 0)
            FailAt(at, std::string(what) + " is negative (" + std::to_string(value) + ")");
        return static_cast<uint32_t>(value);
    }

    std::span<const uint8_t> Bytes(size_t count, const char* what) {
        Need(count, what);
        auto bytes = data_.subspan(offset_, count);
        offset_ += count;
        return bytes;
    }

    // A LengthPrefixedString: the UTF-8 byte count in 7-bit groups (at most 5 bytes), then bytes.
    std::string_view String(const char* what) {
        const size_t at = offset_;
        uint32_t length = 0;
        for (int shift = 0;; shift += 7) {
            const uint8_t byte = U8(what);
            if (shift == 28 && byte > 0x07) FailAt(at, std::string(what) + ": bad length prefix");
            length |= uint32_t{byte & 0x7Fu} << shift;
            if ((byte & 0x80) == 0) break;
        }
        auto bytes = Bytes(length, what);
        return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
    }

private:
    template <class T>
    static T Load(const uint8_t* at) {
        T value;
        std::memcpy(&value, at, sizeof value);
        return value;
    }

    // Kept out of the read paths, which stay small enough to inline.
    [[noreturn, gnu::cold, gnu::noinline]] void FailTruncated(size_t count,
                                                              const char* what) const {
        Fail(std::string("truncated: ") + what + " needs " + std::to_string(count) + " bytes, " +
             std::to_string(left()) + " left");
    }

    std::span<const uint8_t> data_;
    size_t offset_ = 0;
};

}  // namespace engine::serial
