// RecordDecoder: the pieces of MS-NRBF records that every reader of a stream decodes the same way
// (the header, libraries, object ids, type codes, class metadata, characters), on a bounded
// ByteReader. Damage throws DecodeError with the offset, like ByteReader itself.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/serial/ByteReader.h"
#include "engine/serial/Graph.h"
#include "engine/serial/IdIndex.h"

namespace engine::serial {

class MemberTypeResolver;

class RecordDecoder : public ByteReader {
public:
    explicit RecordDecoder(std::span<const uint8_t> bytes);

    // True for the records that make an object: classes, strings and arrays.
    static bool IsObjectRecord(uint8_t code);
    // Fails with what is wrong with record `code` at `at` in the place `where` names.
    [[noreturn]] void FailRecord(size_t at, uint8_t code, const char* where) const;

    // The SerializedStreamHeader; answers the root id.
    int32_t ReadHeader();
    // A BinaryLibrary record after its type code; its id must be new.
    LibraryRecord ReadLibrary();
    // Whether a library of this id was read.
    bool KnowsLibrary(int32_t id) const { return libraries_.Find(id) != IdIndex::kNone; }
    // Inline: every record starts with one.
    int32_t ReadObjectId() {
        const int32_t id = I32("object id");
        if (id == 0) FailAt(offset() - 4, "object id 0");
        return id;
    }
    PrimitiveType ReadPrimitiveType(const char* what) {
        const uint8_t code = U8(what);
        if (!IsValidPrimitive(code))
            FailAt(offset() - 1, "invalid primitive type " + std::to_string(code));
        return static_cast<PrimitiveType>(code);
    }
    BinaryType ReadBinaryType();
    // The extra information that follows a BinaryType in member or element type lists.
    void ReadTypeInfo(MemberType& type);
    // The metadata of a class record of `type` that starts at `at`, after its object id. Members
    // of untyped records get their types from `resolver`.
    ClassMeta ReadMeta(size_t at, RecordType type, const MemberTypeResolver* resolver);
    // One UTF-8 encoded character as its code point.
    uint32_t ReadChar();
    // A primitive value other than a decimal (which is a string) as its bits: a character's code
    // point, any other value's bytes at its own width.
    uint64_t ReadPrimitiveBits(PrimitiveType type) {
        if (type == PrimitiveType::Char) return ReadChar();
        return Bits(PrimitiveSize(type), "primitive value");
    }

    // The length and element type of an array record of `type`, after its object id. Binary
    // arrays must be single-dimensional.
    struct ArrayHeader {
        uint32_t length = 0;
        MemberType element;
    };
    ArrayHeader ReadArrayHeader(RecordType type);

private:
    IdIndex libraries_;
};

}  // namespace engine::serial
