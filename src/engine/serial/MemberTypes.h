// The member types a field type is declared with in class records, as the writer emits them and
// the reader expects them: a field of a C++ type, the _items array of a list, and the members of
// the generic list, dictionary and key/value pair records.
#pragma once

#include <cstdint>

#include "engine/serial/ClassInfo.h"
#include "engine/serial/Graph.h"
#include "engine/serial/TypeOps.h"

namespace engine::serial {

// `gameLibraryId` fills the library of game classes (0 when it does not matter).
MemberType DeclaredType(const TypeOps& type, FieldOptions options, int32_t gameLibraryId);

// The _items member of a List whose elements are `element`.
MemberType ItemsType(const TypeOps& element, int32_t gameLibraryId);

inline constexpr MemberType kInt32Member{BinaryType::Primitive, PrimitiveType::Int32, {}, 0};

// Names of the members of the standard collection records.
namespace members {
inline constexpr std::string_view kItems = "_items";
inline constexpr std::string_view kSize = "_size";
inline constexpr std::string_view kVersion = "_version";
inline constexpr std::string_view kDictionaryVersion = "Version";
inline constexpr std::string_view kComparer = "Comparer";
inline constexpr std::string_view kHashSize = "HashSize";
inline constexpr std::string_view kPairs = "KeyValuePairs";
inline constexpr std::string_view kKey = "key";
inline constexpr std::string_view kValue = "value";
inline constexpr std::string_view kEnumValue = "value__";
}  // namespace members

}  // namespace engine::serial
