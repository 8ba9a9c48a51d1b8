// OpsFor<T>(): the TypeOps of a supported field type, made once per type. Supported are bool,
// the fixed-width integers, float, double, reflected enumerations, std::string, std::vector of a
// primitive, of std::string and of std::shared_ptr to a reflected class, std::shared_ptr to a
// reflected class, AnyObject, List<T> of primitives, strings, class references and AnyObject, and
// Dictionary<K, V> with integer or string keys and any supported value type.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/serial/AnyObject.h"
#include "engine/serial/ClassInfo.h"
#include "engine/serial/Dictionary.h"
#include "engine/serial/List.h"
#include "engine/serial/NetNames.h"
#include "engine/serial/TypeOps.h"

namespace engine::serial {

// Builds, on first use, a table that lets code holding only a void pointer read and fill a field
// of type T. MakeOps sorts T into one branch at compile time with the Primitive, ClassReference
// and Shape traits, then sets the kind, the .NET names and captureless lambdas that cast the
// pointer back to T. Containers ask OpsFor for the tables of their element, key and value types
// and keep pointers to them, hence this declaration ahead of MakeOps. A type that fits no branch
// stops the build.
template <class T>
const TypeOps& OpsFor();

namespace detail {

// The match is on the exact type, not on size: plain `char` is distinct from signed and unsigned
// char, stays None and is refused as a field.
template <class T>
inline constexpr PrimitiveType kPrimitiveOf = PrimitiveType::None;
template <>
inline constexpr PrimitiveType kPrimitiveOf<bool> = PrimitiveType::Boolean;
template <>
inline constexpr PrimitiveType kPrimitiveOf<int8_t> = PrimitiveType::SByte;
template <>
inline constexpr PrimitiveType kPrimitiveOf<uint8_t> = PrimitiveType::Byte;
template <>
inline constexpr PrimitiveType kPrimitiveOf<int16_t> = PrimitiveType::Int16;
template <>
inline constexpr PrimitiveType kPrimitiveOf<uint16_t> = PrimitiveType::UInt16;
template <>
inline constexpr PrimitiveType kPrimitiveOf<int32_t> = PrimitiveType::Int32;
template <>
inline constexpr PrimitiveType kPrimitiveOf<uint32_t> = PrimitiveType::UInt32;
template <>
inline constexpr PrimitiveType kPrimitiveOf<int64_t> = PrimitiveType::Int64;
template <>
inline constexpr PrimitiveType kPrimitiveOf<uint64_t> = PrimitiveType::UInt64;
template <>
inline constexpr PrimitiveType kPrimitiveOf<float> = PrimitiveType::Single;
template <>
inline constexpr PrimitiveType kPrimitiveOf<double> = PrimitiveType::Double;

template <class T>
concept Primitive = kPrimitiveOf<T>
!= PrimitiveType::None;

// std::is_integral is true for bool, so bool has to be ruled out by name; the same trait keeps out
// float and double.
template <class T>
concept DictionaryKey = (Primitive<T> && std::is_integral_v<T> && !std::is_same_v<T, bool>) ||
                        std::is_same_v<T, std::string>;

// Without an Element alias here, Shape<T>::Element may be named only once kSharedPtr, kVector or
// kList has tested true. A dictionary offers Key and Value instead.
template <class T>
struct Shape {
    static constexpr bool kSharedPtr = false, kVector = false, kList = false, kDictionary = false;
};
template <class C>
struct Shape<std::shared_ptr<C>> {
    static constexpr bool kSharedPtr = true, kVector = false, kList = false, kDictionary = false;
    using Element = C;
};
// Matches only vectors with the default allocator; others fall back to the general Shape and are
// refused.
template <class E>
struct Shape<std::vector<E>> {
    static constexpr bool kSharedPtr = false, kVector = true, kList = false, kDictionary = false;
    using Element = E;
};
template <class E>
struct Shape<List<E>> {
    static constexpr bool kSharedPtr = false, kVector = false, kList = true, kDictionary = false;
    using Element = E;
};
template <class K, class V>
struct Shape<Dictionary<K, V>> {
    static constexpr bool kSharedPtr = false, kVector = false, kList = false, kDictionary = true;
    using Key = K;
    using Value = V;
};

// A shared_ptr to a class without reflection fails here and ends at the last static_assert of
// MakeOps.
template <class T>
concept ClassReference = Shape<T>::kSharedPtr && ReflectedClass<typename Shape<T>::Element>;

// Depends on T so that a static_assert on it fires only when the branch holding it is
// instantiated.
template <class T>
inline constexpr bool kUnsupported = false;

// Element access shared by std::vector and List.
template <class Sequence>
void SetSequenceOps(TypeOps& ops) {
    ops.size = [](const void* s) { return static_cast<const Sequence*>(s)->size(); };
    // Growing a std::vector adds value-initialised elements (0, empty text, null references) and
    // may move the storage, so pointers obtained earlier from at or mutableAt must not be used
    // after a resize.
    ops.resize = [](void* s, size_t n) { static_cast<Sequence*>(s)->resize(n); };
    // Indexing a std::vector with [] makes no range check: i must be below size().
    ops.at = [](const void* s, size_t i) -> const void* {
        return &(*static_cast<const Sequence*>(s))[i];
    };
    ops.mutableAt = [](void* s, size_t i) -> void* { return &(*static_cast<Sequence*>(s))[i]; };
}

// Members that a branch does not set keep the defaults of TypeOps, so look at kind before calling
// one: target, for instance, is set for class references alone.
template <class T>
TypeOps MakeOps() {
    TypeOps ops;
    if constexpr (Primitive<T>) {
        ops.kind = FieldKind::Primitive;
        ops.primitive = kPrimitiveOf<T>;
        ops.fullName = PrimitiveFullName(ops.primitive);
        ops.qualifiedName = QualifiedName(ops.fullName, Library::System);
    } else if constexpr (ReflectedEnum<T>) {
        // An enumeration carries the PrimitiveType of its base type, so one based on uint8_t gets
        // Byte. A base outside the primitive list, such as char, is refused.
        static_assert(Primitive<std::underlying_type_t<T>>, "unsupported enumeration base type");
        ops.kind = FieldKind::Enum;
        ops.primitive = kPrimitiveOf<std::underlying_type_t<T>>;
        ops.enumInfo = &EnumOf<T>;
        ops.fullName = std::string(EnumOf<T>().name);
        ops.qualifiedName = QualifiedName(ops.fullName, Library::Game);
        ops.inGameLibrary = true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        ops.kind = FieldKind::String;
        ops.fullName = "System.String";
        ops.qualifiedName = QualifiedName(ops.fullName, Library::System);
    } else if constexpr (std::is_same_v<T, AnyObject>) {
        ops.kind = FieldKind::Object;
        ops.fullName = "System.Object";
        ops.qualifiedName = QualifiedName(ops.fullName, Library::System);
    } else if constexpr (ClassReference<T>) {
        using C = typename Shape<T>::Element;
        ops.kind = FieldKind::ClassRef;
        ops.classInfo = &ClassOf<C>;
        ops.fullName = std::string(ClassOf<C>().name());
        ops.qualifiedName = QualifiedName(ops.fullName, ClassOf<C>().library());
        ops.inGameLibrary = ClassOf<C>().library() == Library::Game;
        ops.arrayName = ops.fullName + "[]";
        // r is the address of the shared_ptr, not of the object; an empty reference yields null.
        ops.target = [](const void* r) -> const void* { return static_cast<const T*>(r)->get(); };
        // The cast from void is unchecked: object must hold what was a C* when it became void, as
        // a pointer to a base or derived class could yield a wrong address. The reference shares
        // ownership, lets go of what it held before, and becomes empty if object is null.
        ops.assign = [](void* r, std::shared_ptr<void> object) {
            *static_cast<T*>(r) = std::static_pointer_cast<C>(std::move(object));
        };
        ops.share = [](const void* r) -> std::shared_ptr<void> {
            return *static_cast<const T*>(r);
        };
    } else if constexpr (Shape<T>::kVector) {
        using E = typename Shape<T>::Element;
        // std::vector<bool> packs its values into bits and hands out proxies, so the lambdas of
        // SetSequenceOps could not return the address of an element.
        static_assert(!std::is_same_v<E, bool>, "std::vector<bool> has no addressable elements");
        if constexpr (Primitive<E>) {
            ops.kind = FieldKind::PrimitiveArray;
            ops.primitive = kPrimitiveOf<E>;
        } else if constexpr (std::is_same_v<E, std::string>) {
            ops.kind = FieldKind::StringArray;
        } else if constexpr (ClassReference<E>) {
            ops.kind = FieldKind::ClassArray;
        } else {
            static_assert(kUnsupported<T>, "unsupported array element type");
        }
        // The element's table is complete before the next lines read its names, and it keeps its
        // address because it is a function-local static.
        ops.element = &OpsFor<E>();
        ops.inGameLibrary = ops.element->inGameLibrary;
        // A std::vector<std::string> becomes System.String[].
        ops.fullName = ops.element->fullName + "[]";
        ops.qualifiedName =
            QualifiedName(ops.fullName, ops.inGameLibrary ? Library::Game : Library::System);
        SetSequenceOps<T>(ops);
    } else if constexpr (Shape<T>::kList) {
        using E = typename Shape<T>::Element;
        static_assert(!std::is_same_v<E, bool>, "std::vector<bool> has no addressable elements");
        static_assert(Primitive<E> || std::is_same_v<E, std::string> ||
                          std::is_same_v<E, AnyObject> || ClassReference<E>,
                      "unsupported list element type");
        ops.kind = FieldKind::List;
        ops.element = &OpsFor<E>();
        // The element's qualified name goes into the list's name, whereas an array appends to the
        // plain full name. The list itself is therefore qualified with System whatever it holds.
        ops.fullName = GenericName(kListName, {ops.element->qualifiedName});
        ops.qualifiedName = QualifiedName(ops.fullName, Library::System);
        SetSequenceOps<T>(ops);
    } else if constexpr (Shape<T>::kDictionary) {
        using K = typename Shape<T>::Key;
        using V = typename Shape<T>::Value;
        static_assert(DictionaryKey<K>, "dictionary keys are integers or strings");
        ops.kind = FieldKind::Dictionary;
        // In a dictionary, element describes the key and value the mapped type, which may itself
        // be a list or another dictionary.
        ops.element = &OpsFor<K>();
        ops.value = &OpsFor<V>();
        const std::string& key = ops.element->qualifiedName;
        const std::string& value = ops.value->qualifiedName;
        ops.fullName = GenericName(kDictionaryName, {key, value});
        ops.qualifiedName = QualifiedName(ops.fullName, Library::System);
        ops.pairName = GenericName(kPairName, {key, value});
        // Here arrayName is the array of key and value pairs; for a class reference it is the
        // array of that class.
        ops.arrayName = ops.pairName + "[]";
        ops.comparerName = GenericName(kComparerName, {key});
        ops.size = [](const void* d) { return static_cast<const T*>(d)->size(); };
        ops.keyAt = [](const void* d, size_t i) -> const void* {
            return &static_cast<const T*>(d)->KeyAt(i);
        };
        ops.valueAt = [](const void* d, size_t i) -> const void* {
            return &static_cast<const T*>(d)->ValueAt(i);
        };
        ops.clear = [](void* d) { static_cast<T*>(d)->clear(); };
        ops.reserve = [](void* d, size_t n) { static_cast<T*>(d)->reserve(n); };
        if constexpr (std::is_same_v<K, std::string>) {
            ops.insertString = [](void* d, std::string_view text) -> void* {
                T& dictionary = *static_cast<T*>(d);
                std::string k(text);
                // The entry goes in with V{} and the address of the stored value is returned, so
                // the caller can fill it in place. Null means that insert returned false.
                return dictionary.insert(k, V{}) ? dictionary.find(k) : nullptr;
            };
        } else {
            // Integer keys of every width share this signature: StorePrimitive is told the
            // PrimitiveType of K and writes bits into k.
            ops.insertInteger = [](void* d, uint64_t bits) -> void* {
                T& dictionary = *static_cast<T*>(d);
                K k{};
                StorePrimitive(&k, kPrimitiveOf<K>, bits);
                return dictionary.insert(k, V{}) ? dictionary.find(k) : nullptr;
            };
        }
    } else {
        static_assert(kUnsupported<T>, "unsupported field type");
    }
    return ops;
}

}  // namespace detail

template <class T>
const TypeOps& OpsFor() {
    // Initialisation of a local static is guarded by the language, so concurrent first calls build
    // one table. The recursion ends because each nested type is a smaller part of T. Nested tables
    // are finished first and so destroyed later, which keeps the stored pointers valid.
    static const TypeOps ops = detail::MakeOps<T>();
    return ops;
}

}  // namespace engine::serial
