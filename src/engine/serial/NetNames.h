// .NET type and library names as the data files spell them: the two libraries our classes live
// in, the full names of primitive, array and generic collection types, and the reverse reading
// of generic argument lists.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/serial/Nrbf.h"

namespace engine::serial {

// Where a class lives: the game's own library, or the system library (mscorlib).
enum class Library : uint8_t { Game, System };

// The name of the game library record; writer and reader of every data file share it.
inline constexpr std::string_view kGameLibraryName =
    "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
inline constexpr std::string_view kSystemLibraryName =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

inline constexpr std::string_view kListName = "System.Collections.Generic.List`1";
inline constexpr std::string_view kDictionaryName = "System.Collections.Generic.Dictionary`2";
inline constexpr std::string_view kPairName = "System.Collections.Generic.KeyValuePair`2";
inline constexpr std::string_view kComparerName =
    "System.Collections.Generic.GenericEqualityComparer`1";

std::string_view LibraryName(Library library);

// "System.Int32" for Int32.
std::string PrimitiveFullName(PrimitiveType type);

// "Name, Library" as generic argument lists name a type.
std::string QualifiedName(std::string_view fullName, Library library);

// "Definition[[Arg1],[Arg2]]" from qualified argument names.
std::string GenericName(std::string_view definition,
                        std::initializer_list<std::string_view> qualifiedArguments);

// The qualified argument names of a generic type name; empty when `name` is not
// `definition[[...],...]` with balanced brackets.
std::vector<std::string_view> GenericArguments(std::string_view name, std::string_view definition);

// The primitive type a qualified system type name denotes ("System.Int32, mscorlib, ..."),
// None for any other type.
PrimitiveType PrimitiveFromQualifiedName(std::string_view qualifiedName);

}  // namespace engine::serial
