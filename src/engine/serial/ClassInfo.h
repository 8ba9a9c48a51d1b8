// The reflection of one C++ class bound to a .NET class record: its .NET name and library, its
// fields in declaration order (name, options, type, access) and a factory. Enumerations get an
// EnumInfo with their .NET name. Both are made by the macros of Reflection.h and found with
// ClassOf<T>() / EnumOf<T>().
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <type_traits>

#include "engine/serial/NetNames.h"
#include "engine/serial/TypeOps.h"

namespace engine::serial {

// A tag that names a C++ type for overload resolution without conversions between types.
template <class T>
struct TypeTag {};

enum class FieldOptions : uint8_t {
    None = 0,
    // The member may be missing from a record (an older file); the field keeps its default.
    Optional = 1,
    // An enumeration written as its small class record {value__} instead of a plain integer.
    EnumRecord = 2,
};

constexpr FieldOptions operator|(FieldOptions a, FieldOptions b) {
    return static_cast<FieldOptions>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}
constexpr bool HasOption(FieldOptions set, FieldOptions option) {
    return (static_cast<uint8_t>(set) & static_cast<uint8_t>(option)) != 0;
}

// The option names as field lists in QV_SERIAL_CLASS spell them: (field, Optional).
namespace field_options {
inline constexpr FieldOptions Optional = FieldOptions::Optional;
inline constexpr FieldOptions EnumRecord = FieldOptions::EnumRecord;
}  // namespace field_options

struct FieldInfo {
    std::string_view name;
    FieldOptions options = FieldOptions::None;
    const TypeOps& (*type)() = nullptr;
    void* (*get)(void* object) = nullptr;
    const void* (*cget)(const void* object) = nullptr;

    bool Has(FieldOptions option) const { return HasOption(options, option); }
};

class ClassInfo {
public:
    ClassInfo(std::string_view name, Library library, std::span<const FieldInfo> fields,
              std::shared_ptr<void> (*create)())
        : name_(name), library_(library), fields_(fields), create_(create) {}
    ClassInfo(const ClassInfo&) = delete;
    ClassInfo& operator=(const ClassInfo&) = delete;

    std::string_view name() const { return name_; }
    Library library() const { return library_; }
    std::span<const FieldInfo> fields() const { return fields_; }
    std::shared_ptr<void> Create() const { return create_(); }
    const FieldInfo* FindField(std::string_view name) const {
        for (const FieldInfo& field : fields_) {
            if (field.name == name) return &field;
        }
        return nullptr;
    }

private:
    std::string_view name_;
    Library library_;
    std::span<const FieldInfo> fields_;
    std::shared_ptr<void> (*create_)();
};

struct EnumInfo {
    std::string_view name;
    PrimitiveType underlying = PrimitiveType::Int32;
};

template <class T>
const ClassInfo& ClassOf() {
    return QvSerialClassOf(TypeTag<T>{});
}

template <class T>
const EnumInfo& EnumOf() {
    return QvSerialEnumOf(TypeTag<T>{});
}

template <class T>
concept ReflectedClass = requires {
    { QvSerialClassOf(TypeTag<T>{}) } -> std::same_as<const ClassInfo&>;
};

template <class T>
concept ReflectedEnum = std::is_enum_v<T> && requires {
    { QvSerialEnumOf(TypeTag<T>{}) } -> std::same_as<const EnumInfo&>;
};

}  // namespace engine::serial
