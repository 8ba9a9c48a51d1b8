// The MS-NRBF (.NET binary object graph) wire vocabulary: record, member and primitive type codes,
// array shapes and the fixed sizes of primitive values. The reader, the writer and the
// reflection layer of engine/serial all speak in these terms.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace engine::serial {

enum class RecordType : uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

// How a member (or an array element) is typed in a class record.
enum class BinaryType : uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
    // Not on the wire: a member of a record without type information (ClassWithMembers,
    // SystemClassWithMembers) whose value is a record of its own.
    Untyped = 255,
};

enum class PrimitiveType : uint8_t {
    None = 0,
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

enum class BinaryArrayType : uint8_t {
    Single = 0,
    Jagged = 1,
    Rectangular = 2,
    SingleOffset = 3,
    JaggedOffset = 4,
    RectangularOffset = 5,
};

// True for the codes a primitive value may carry (1 to 16 without 4).
constexpr bool IsValidPrimitive(uint8_t code) {
    return code >= 1 && code <= 16 && code != 4;
}

// Byte size of a fixed-size primitive; 0 for Char (1 to 4 UTF-8 bytes) and Decimal (a string).
constexpr size_t PrimitiveSize(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Boolean:
        case PrimitiveType::Byte:
        case PrimitiveType::SByte:
            return 1;
        case PrimitiveType::Int16:
        case PrimitiveType::UInt16:
            return 2;
        case PrimitiveType::Int32:
        case PrimitiveType::UInt32:
        case PrimitiveType::Single:
            return 4;
        case PrimitiveType::Int64:
        case PrimitiveType::UInt64:
        case PrimitiveType::Double:
        case PrimitiveType::TimeSpan:
        case PrimitiveType::DateTime:
            return 8;
        case PrimitiveType::None:
        case PrimitiveType::Char:
        case PrimitiveType::Decimal:
            return 0;
    }
    return 0;
}

// The .NET name of a primitive type ("Int32"), for messages and type names.
std::string_view PrimitiveName(PrimitiveType type);
std::string_view RecordTypeName(RecordType type);
std::string_view BinaryTypeName(BinaryType type);

}  // namespace engine::serial
