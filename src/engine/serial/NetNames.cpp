/*
 * Builds .NET type names from their parts and takes them apart again. GenericName wraps arguments
 * that QualifiedName has spelled, GenericArguments undoes that wrapping, and
 * PrimitiveFromQualifiedName maps a single argument back to a primitive code.
 */
#include "engine/serial/NetNames.h"

namespace engine::serial {

std::string_view LibraryName(Library library) {
    return library == Library::Game ? kGameLibraryName : kSystemLibraryName;
}

std::string PrimitiveFullName(PrimitiveType type) {
    return "System." + std::string(PrimitiveName(type));
}

std::string QualifiedName(std::string_view fullName, Library library) {
    std::string name(fullName);
    name += ", ";
    name += LibraryName(library);
    return name;
}

std::string GenericName(std::string_view definition,
                        std::initializer_list<std::string_view> qualifiedArguments) {
    std::string name(definition);
    name += '[';
    bool first = true;
    for (std::string_view argument : qualifiedArguments) {
        if (!first) name += ',';
        first = false;
        name += '[';
        name += argument;
        name += ']';
    }
    name += ']';
    return name;
}

std::vector<std::string_view> GenericArguments(std::string_view name, std::string_view definition) {
    // Four characters are the least that the brackets of "[[]]" take up; the check also keeps
    // `list` from being empty when front() and back() are called.
    if (!name.starts_with(definition) || name.size() < definition.size() + 4) return {};
    std::string_view list = name.substr(definition.size());
    if (list.front() != '[' || list.back() != ']') return {};
    list = list.substr(1, list.size() - 2);  // "[A],[B]"
    std::vector<std::string_view> arguments;
    size_t depth = 0;
    size_t start = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        const char c = list[i];
        if (c == '[') {
            // Only a bracket at depth 0 opens an argument, so nested generics stay whole:
            // "[A[[B]]],[C]" gives "A[[B]]" and "C".
            if (depth++ == 0) start = i + 1;
        } else if (c == ']') {
            // depth is unsigned, so a stray closing bracket must be caught before the decrement
            // wraps it.
            if (depth == 0) return {};
            if (--depth == 0) arguments.push_back(list.substr(start, i - start));
        } else if (depth == 0 && c != ',') {
            // Commas separate arguments only at depth 0; deeper ones belong to a qualified name.
            // Other text between arguments rejects the whole name.
            return {};
        }
    }
    if (depth != 0) return {};
    // The results are views into the characters of `name` and must not outlive them.
    return arguments;
}

PrimitiveType PrimitiveFromQualifiedName(std::string_view qualifiedName) {
    const size_t comma = qualifiedName.find(',');
    const std::string_view fullName = qualifiedName.substr(0, comma);
    // The npos test has to come first, since substr(npos) would throw. The library part must match
    // kSystemLibraryName exactly, version included.
    if (comma == std::string_view::npos ||
        qualifiedName.substr(comma) != ", " + std::string(kSystemLibraryName) ||
        !fullName.starts_with("System.")) {
        return PrimitiveType::None;
    }
    for (uint8_t code = 1; code <= 16; ++code) {
        if (!IsValidPrimitive(code)) continue;
        const auto type = static_cast<PrimitiveType>(code);
        // 7 is the length of "System.", so "System.Int32" is compared as "Int32" and matches at
        // code 8.
        if (fullName.substr(7) == PrimitiveName(type)) return type;
    }
    return PrimitiveType::None;
}

}  // namespace engine::serial
