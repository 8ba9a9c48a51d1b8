// Builds MS-NRBF streams record by record for tests that need shapes the writer never makes.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/serial/Nrbf.h"

namespace serial_sample {

// Each call appends raw bytes and returns the builder, so a chain of calls reads in stream order.
// Nothing is checked: ids, record order and the number of member values are up to the caller,
// which is what lets tests build malformed streams.
class StreamBuilder {
public:
    using RecordType = engine::serial::RecordType;
    using BinaryType = engine::serial::BinaryType;
    using PrimitiveType = engine::serial::PrimitiveType;

    StreamBuilder& U8(uint8_t value) {
        bytes_.push_back(value);
        return *this;
    }
    // Writes the lowest byte first, so 300 becomes 2C 01 00 00. The shift works on the unsigned
    // value, which gives -1 as four FF bytes.
    StreamBuilder& I32(int32_t value) {
        for (int i = 0; i < 4; ++i)
            U8(static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i)));
        return *this;
    }
    StreamBuilder& Record(RecordType type) { return U8(static_cast<uint8_t>(type)); }
    // The length goes first, seven bits per byte from the low end, with the high bit set while
    // more follow. A text of 300 bytes starts with AC 02, and an empty one is a single 0. Bytes
    // are counted, not characters.
    StreamBuilder& Str(std::string_view text) {
        auto length = static_cast<uint32_t>(text.size());
        while (length >= 0x80) {
            U8(static_cast<uint8_t>(length | 0x80));
            length >>= 7;
        }
        U8(static_cast<uint8_t>(length));
        for (char c : text) U8(static_cast<uint8_t>(c));
        return *this;
    }

    // After the root id come the header id -1 and the format version 1.0 as two integers.
    StreamBuilder& Header(int32_t rootId) {
        return Record(RecordType::SerializedStreamHeader).I32(rootId).I32(-1).I32(1).I32(0);
    }
    StreamBuilder& Library(int32_t id, std::string_view name) {
        return Record(RecordType::BinaryLibrary).I32(id).Str(name);
    }
    StreamBuilder& End() { return Record(RecordType::MessageEnd); }
    StreamBuilder& String(int32_t id, std::string_view text) {
        return Record(RecordType::BinaryObjectString).I32(id).Str(text);
    }
    StreamBuilder& Reference(int32_t id) { return Record(RecordType::MemberReference).I32(id); }
    StreamBuilder& Null() { return Record(RecordType::ObjectNull); }

    // The start of a ClassWithMembersAndTypes (library > 0) or SystemClassWithMembersAndTypes
    // record; member values follow.
    struct Member {
        // The names are views, so their text has to live until Class has copied it into the
        // stream.
        std::string_view name;
        BinaryType type;
        PrimitiveType primitive = PrimitiveType::None;
        std::string_view className = {};
        int32_t library = 0;
    };
    // Names, type bytes and extra type details form three separate runs, not one group per member.
    // For an Int32 id and a String label that is two names, two type bytes and one detail byte,
    // since String has no details.
    StreamBuilder& Class(int32_t id, std::string_view name, int32_t library,
                         std::initializer_list<Member> members) {
        Record(library > 0 ? RecordType::ClassWithMembersAndTypes
                           : RecordType::SystemClassWithMembersAndTypes);
        I32(id).Str(name).I32(static_cast<int32_t>(members.size()));
        for (const Member& m : members) Str(m.name);
        for (const Member& m : members) U8(static_cast<uint8_t>(m.type));
        for (const Member& m : members) {
            if (m.type == BinaryType::Primitive || m.type == BinaryType::PrimitiveArray) {
                U8(static_cast<uint8_t>(m.primitive));
            } else if (m.type == BinaryType::SystemClass) {
                Str(m.className);
            } else if (m.type == BinaryType::Class) {
                Str(m.className).I32(m.library);
            }
        }
        // The library id closes the class description, and the system form has no such field.
        if (library > 0) I32(library);
        return *this;
    }

    const std::vector<uint8_t>& bytes() const { return bytes_; }
    // Hands the bytes over without a copy, so call it last.
    std::vector<uint8_t> Take() { return std::move(bytes_); }

private:
    std::vector<uint8_t> bytes_;
};

}  // namespace serial_sample
