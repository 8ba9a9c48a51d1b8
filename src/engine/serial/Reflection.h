// Binding C++ types to .NET class records, for game code:
//
//     struct Table_Item { int32_t id = 0; int32_t itemName = 0; int32_t itemType = 0; };
//     QV_SERIAL_CLASS(Table_Item, "Table_Item", id, itemName, itemType);
//
// lists the fields in declaration order under their .NET member names. A field may carry options
// in parentheses: (eventRec, Optional) may be missing from older files; (curLanguage, EnumRecord)
// writes an enumeration as its {value__} class record rather than as a plain integer (both forms
// are read). QV_SERIAL_SYSTEM_CLASS does the same for a class of the system library, and
// QV_SERIAL_ENUM names an enumeration. The macros stand at namespace scope after the type (in the
// type's namespace); QV_SERIAL_FRIEND(Class) inside a class gives them its private fields.
#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <type_traits>

#include "engine/serial/ClassInfo.h"
#include "engine/serial/ClassRegistry.h"
#include "engine/serial/Preprocessor.h"
#include "engine/serial/TypeOpsFor.h"

namespace engine::serial::detail {

template <class M>
struct MemberPointer;
template <class C, class T>
struct MemberPointer<T C::*> {
    using Owner = C;
    using Type = T;
};

template <auto Member>
FieldInfo MakeField(std::string_view name, FieldOptions options = FieldOptions::None) {
    using Owner = typename MemberPointer<decltype(Member)>::Owner;
    using Type = typename MemberPointer<decltype(Member)>::Type;
    return FieldInfo{name, options, &OpsFor<Type>,
                     [](void* object) -> void* { return &(static_cast<Owner*>(object)->*Member); },
                     [](const void* object) -> const void* {
                         return &(static_cast<const Owner*>(object)->*Member);
                     }};
}

template <class... Fields>
std::array<FieldInfo, sizeof...(Fields)> FieldList(Fields... fields) {
    return {fields...};
}

template <class T>
std::shared_ptr<void> Create() {
    return std::make_shared<T>();
}

}  // namespace engine::serial::detail

#define QV_SERIAL_CLASS(Class, NetName, ...) \
    QV_SERIAL_CLASS_IN_(Class, NetName, ::engine::serial::Library::Game, __VA_ARGS__)

#define QV_SERIAL_SYSTEM_CLASS(Class, NetName, ...) \
    QV_SERIAL_CLASS_IN_(Class, NetName, ::engine::serial::Library::System, __VA_ARGS__)

#define QV_SERIAL_ENUM(Enum, NetName)                                                          \
    inline const ::engine::serial::EnumInfo& QvSerialEnumOf(::engine::serial::TypeTag<Enum>) { \
        static const ::engine::serial::EnumInfo info{                                          \
            NetName, ::engine::serial::detail::kPrimitiveOf<std::underlying_type_t<Enum>>};    \
        return info;                                                                           \
    }                                                                                          \
    [[maybe_unused]] static const bool QV_PP_CAT(qvSerialEnum_, __COUNTER__) =                 \
        ::engine::serial::ClassRegistry::AddEnum(                                              \
            QvSerialEnumOf(::engine::serial::TypeTag<Enum>{}))

#define QV_SERIAL_FRIEND(Class) \
    friend const ::engine::serial::ClassInfo& QvSerialClassOf(::engine::serial::TypeTag<Class>)

#define QV_SERIAL_CLASS_IN_(Class, NetName, Library, ...)                                         \
    inline const ::engine::serial::ClassInfo& QvSerialClassOf(::engine::serial::TypeTag<Class>) { \
        static const auto fields = ::engine::serial::detail::FieldList(                           \
            QV_PP_FOR_EACH(QV_SERIAL_FIELD_, Class, __VA_ARGS__));                                \
        static const ::engine::serial::ClassInfo info(NetName, Library, fields,                   \
                                                      &::engine::serial::detail::Create<Class>);  \
        return info;                                                                              \
    }                                                                                             \
    [[maybe_unused]] static const bool QV_PP_CAT(qvSerialClass_, __COUNTER__) =                   \
        ::engine::serial::ClassRegistry::Add(QvSerialClassOf(::engine::serial::TypeTag<Class>{}))

// A field is `name` or `(name, options)`.
#define QV_SERIAL_FIELD_(Class, field) \
    QV_PP_CAT(QV_SERIAL_FIELD_, QV_PP_IS_PAREN(field))(Class, field)
#define QV_SERIAL_FIELD_0(Class, name) ::engine::serial::detail::MakeField<&Class::name>(#name)
#define QV_SERIAL_FIELD_1(Class, field) QV_SERIAL_FIELD_WITH_(Class, QV_PP_UNPAREN field)
#define QV_SERIAL_FIELD_WITH_(...) QV_SERIAL_FIELD_OPTIONS_(__VA_ARGS__)
#define QV_SERIAL_FIELD_OPTIONS_(Class, name, ...)                \
    ::engine::serial::detail::MakeField<&Class::name>(#name, [] { \
        using namespace ::engine::serial::field_options;          \
        return ::engine::serial::FieldOptions(__VA_ARGS__);       \
    }())
