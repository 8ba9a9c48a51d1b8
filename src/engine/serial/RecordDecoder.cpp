/*
 * Decodes the record parts in stream order, each read moving the ByteReader on past what it took.
 * ReadHeader expects to come first, and ReadLibrary fills the id index that ReadTypeInfo and
 * ReadMeta check, so a library must be read before the first class that names it. ReadMeta and
 * ReadArrayHeader share ReadBinaryType and ReadTypeInfo for declared types. Where a value is
 * judged only after it was read, offset() is usually saved beforehand so that the error points at
 * its first byte.
 */
#include "engine/serial/RecordDecoder.h"

#include <string>

#include "engine/serial/GraphReader.h"

namespace engine::serial {

RecordDecoder::RecordDecoder(std::span<const uint8_t> bytes) : ByteReader(bytes) {}

// Codes outside the enumeration also end in the default case, so a raw stream byte needs no range
// check first.
bool RecordDecoder::IsObjectRecord(uint8_t code) {
    switch (static_cast<RecordType>(code)) {
        case RecordType::ClassWithId:
        case RecordType::SystemClassWithMembers:
        case RecordType::ClassWithMembers:
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes:
        case RecordType::BinaryObjectString:
        case RecordType::BinaryArray:
        case RecordType::ArraySinglePrimitive:
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString:
            return true;
        default:
            return false;
    }
}

void RecordDecoder::FailRecord(size_t at, uint8_t code, const char* where) const {
    if (code == static_cast<uint8_t>(RecordType::MessageEnd)) {
        FailAt(at, "MessageEnd inside an unfinished object");
    }
    // This range check must precede the cast, because RecordTypeName is only meant to see codes up
    // to ArraySingleString (17). The method call records, 21 and 22, are therefore reported as
    // unknown too.
    if (code > static_cast<uint8_t>(RecordType::ArraySingleString)) {
        FailAt(at, "unknown record type " + std::to_string(code));
    }
    FailAt(at, std::string(RecordTypeName(static_cast<RecordType>(code))) +
                   " record is not allowed " + where);
}

int32_t RecordDecoder::ReadHeader() {
    if (U8("header") != static_cast<uint8_t>(RecordType::SerializedStreamHeader)) {
        FailAt(0, "the stream does not start with a SerializedStreamHeader");
    }
    const int32_t rootId = I32("root id");
    // Read only to move past it; the value is not used.
    I32("header id");
    // With the header at the start of the input this is 9: one type byte and two 4-byte ids.
    const size_t at = offset();
    const int32_t major = I32("major version");
    const int32_t minor = I32("minor version");
    if (major != 1 || minor != 0) {
        FailAt(at,
               "unsupported format version " + std::to_string(major) + "." + std::to_string(minor));
    }
    return rootId;
}

LibraryRecord RecordDecoder::ReadLibrary() {
    const size_t at = offset();
    LibraryRecord library;
    library.id = I32("library id");
    library.name = String("library name");
    // The stored 0 carries no meaning, since KnowsLibrary asks only whether the id is present.
    // Insert answers false for an id it already holds.
    if (!libraries_.Insert(library.id, 0)) {
        FailAt(at, "duplicate library id " + std::to_string(library.id));
    }
    return library;
}

BinaryType RecordDecoder::ReadBinaryType() {
    const size_t at = offset();
    const uint8_t code = U8("member type");
    // PrimitiveArray (7) is the highest code, so 8 is the first one refused.
    if (code > static_cast<uint8_t>(BinaryType::PrimitiveArray)) {
        FailAt(at, "invalid member type " + std::to_string(code));
    }
    return static_cast<BinaryType>(code);
}

// Relies on type.binaryType being set already, as it decides how many bytes follow. String, Object
// and the string and object arrays carry nothing extra, so the default case consumes nothing.
void RecordDecoder::ReadTypeInfo(MemberType& type) {
    switch (type.binaryType) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
            type.primitive = ReadPrimitiveType("primitive type");
            break;
        case BinaryType::SystemClass:
            type.className = String("class name");
            break;
        case BinaryType::Class: {
            type.className = String("class name");
            // Taken after the name, so the error points at the library id itself.
            const size_t at = offset();
            type.libraryId = I32("library id");
            if (!KnowsLibrary(type.libraryId)) {
                FailAt(at, "unknown library id " + std::to_string(type.libraryId));
            }
            break;
        }
        default:
            break;
    }
}

ClassMeta RecordDecoder::ReadMeta(size_t at, RecordType type, const MemberTypeResolver* resolver) {
    ClassMeta meta;
    meta.offset = static_cast<uint32_t>(at);
    meta.name = String("class name");
    const uint32_t count = Count("member count");
    // Every member name takes at least its length byte.
    Need(count, "member names");
    // Reserving only after Need keeps a damaged count from asking for far more memory than the
    // input could fill.
    meta.memberNames.reserve(count);
    for (uint32_t i = 0; i < count; ++i) meta.memberNames.push_back(String("member name"));
    meta.typed = type == RecordType::ClassWithMembersAndTypes ||
                 type == RecordType::SystemClassWithMembersAndTypes;
    // Sized for untyped records as well, so the resolver starts from one default entry per member.
    meta.memberTypes.resize(count);
    if (meta.typed) {
        Need(count, "member types");
        // The stream holds all type codes first and then all extra information, so these loops
        // cannot be merged. An Int32 member followed by a String member is stored as 0, 1 and then
        // 8, the Int32 code.
        for (auto& member : meta.memberTypes) member.binaryType = ReadBinaryType();
        for (auto& member : meta.memberTypes) ReadTypeInfo(member);
    }
    // System class records have no library id and keep the default. An explicit 0 is refused
    // because TypeMatcher::IsClass takes library 0 to mean the system library.
    if (type == RecordType::ClassWithMembers || type == RecordType::ClassWithMembersAndTypes) {
        const size_t libraryAt = offset();
        meta.libraryId = I32("library id");
        if (meta.libraryId == 0 || !KnowsLibrary(meta.libraryId)) {
            FailAt(libraryAt, "unknown library id " + std::to_string(meta.libraryId));
        }
    }
    // A class without members needs no resolver. The size is compared again after Resolve because
    // later code indexes memberTypes by member number.
    if (!meta.typed && count > 0 &&
        (!resolver || !resolver->Resolve(meta.name, meta.memberNames, meta.memberTypes) ||
         meta.memberTypes.size() != count)) {
        FailAt(at, "class " + Quoted(meta.name) +
                       " carries no member types, and its members are not known");
    }
    return meta;
}

RecordDecoder::ArrayHeader RecordDecoder::ReadArrayHeader(RecordType type) {
    ArrayHeader header;
    if (type == RecordType::BinaryArray) {
        const size_t shapeAt = offset();
        const uint8_t shape = U8("array shape");
        const int32_t rank = I32("array rank");
        const bool single = shape == static_cast<uint8_t>(BinaryArrayType::Single) ||
                            shape == static_cast<uint8_t>(BinaryArrayType::Jagged);
        // A jagged array is one-dimensional with arrays as elements, so it passes. Shapes with
        // lower bounds fail even at rank 1, which is why exactly one length and no bounds are read
        // below.
        if (!single || rank != 1) {
            FailAt(shapeAt, "unsupported array shape " + std::to_string(shape) + " of rank " +
                                std::to_string(rank));
        }
        header.length = Count("array length");
        header.element.binaryType = ReadBinaryType();
        ReadTypeInfo(header.element);
        return header;
    }
    header.length = Count("array length");
    if (type == RecordType::ArraySinglePrimitive) {
        header.element.binaryType = BinaryType::Primitive;
        header.element.primitive = ReadPrimitiveType("array element type");
    } else {
        // Everything but ArraySingleObject becomes a string array here, so callers must pass only
        // array record types.
        header.element.binaryType =
            type == RecordType::ArraySingleObject ? BinaryType::Object : BinaryType::String;
    }
    return header;
}

uint32_t RecordDecoder::ReadChar() {
    const size_t at = offset();
    const uint8_t lead = U8("char");
    // Continuation bytes (0x80 to 0xBF) also get 1 here, but the next line rejects them before it
    // is used.
    const size_t extra = lead < 0x80 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    if ((lead >= 0x80 && lead < 0xC0) || lead >= 0xF8) FailAt(at, "invalid UTF-8 char");
    // The mask keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for one, two or three
    // further bytes. For E2 82 AC, the lead gives 0x2, the second byte makes it 0x82 and the third
    // 0x20AC.
    uint32_t code = extra == 0 ? lead : lead & (0x3Fu >> extra);
    for (uint8_t byte : Bytes(extra, "char")) {
        if ((byte & 0xC0) != 0x80) FailAt(at, "invalid UTF-8 char");
        code = (code << 6) | (byte & 0x3Fu);
    }
    return code;
}

}  // namespace engine::serial
