// Run-time type information for classes that are created by name, matched by base class or
// bound to data: a name, the base type and an optional factory. Types register themselves once,
// at start-up, through QV_TYPE (in the class) and QV_REGISTER_TYPE (in its source file).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

class Collider;
class Component;

struct TypeInfo {
    std::string name;
    const TypeInfo* base = nullptr;
    // Creates a component of this type; empty for abstract types and for non-components.
    std::function<std::unique_ptr<Component>()> factory;
    // The type, or a class it derives from, declares its own OnTriggerStay.
    bool receivesTriggerStay = false;

    // True when this type is `other` or derives from it.
    bool IsA(const TypeInfo& other) const {
        for (const TypeInfo* t = this; t; t = t->base) {
            if (t == &other) return true;
        }
        return false;
    }
    bool IsA(std::string_view otherName) const;
};

class TypeRegistry {
public:
    static void Register(const TypeInfo& type);
    static const TypeInfo* Find(std::string_view name);
    // Creates a component by type name; when that name is unknown or cannot be created, creates
    // `fallbackBase` instead (empty: no fall-back). Returns null when neither can be made.
    static std::unique_ptr<Component> Create(std::string_view name,
                                             std::string_view fallbackBase = {});
    // Whether any registered type receives trigger stays; while none does, physics sends none.
    static bool AnyReceivesTriggerStay();
};

namespace detail {
template <class T>
std::function<std::unique_ptr<Component>()> FactoryFor() {
    if constexpr (std::is_base_of_v<Component, T> && !std::is_abstract_v<T> &&
                  std::is_default_constructible_v<T>) {
        return [] { return std::unique_ptr<Component>(new T()); };
    } else {
        return {};
    }
}

// Whether a component class declares OnTriggerStay (itself or through a base below Component):
// the member found is then not the one Component declares.
template <class T>
constexpr bool DeclaresTriggerStay() {
    if constexpr (std::is_base_of_v<Component, T>) {
        return !std::is_same_v<decltype(&T::OnTriggerStay), void (Component::*)(Collider&)>;
    } else {
        return false;
    }
}

struct TypeRegistrar {
    explicit TypeRegistrar(const TypeInfo& type) { TypeRegistry::Register(type); }
};
}  // namespace detail

}  // namespace engine

// In the class body: declares the type's static TypeInfo and overrides GetType. DeclaredType
// names the class that declared them, so a derived class without its own can be told apart.
#define QV_TYPE(Class)                                   \
public:                                                  \
    using DeclaredType = Class;                          \
    static const ::engine::TypeInfo& StaticType();       \
    const ::engine::TypeInfo& GetType() const override { \
        return StaticType();                             \
    }                                                    \
                                                         \
private:

// The same for a root class of a hierarchy that is not an engine object.
#define QV_ROOT_TYPE(Class)                             \
public:                                                 \
    static const ::engine::TypeInfo& StaticType();      \
    virtual const ::engine::TypeInfo& GetType() const { \
        return StaticType();                            \
    }                                                   \
                                                        \
private:

// In the source file: defines the TypeInfo of Class with its base (or void) and registers it.
#define QV_REGISTER_TYPE(Class, Base)                                                         \
    const ::engine::TypeInfo& Class::StaticType() {                                           \
        static const ::engine::TypeInfo info{#Class, ::engine::detail::BaseTypeOf<Base>(),    \
                                             ::engine::detail::FactoryFor<Class>(),           \
                                             ::engine::detail::DeclaresTriggerStay<Class>()}; \
        return info;                                                                          \
    }                                                                                         \
    static const ::engine::detail::TypeRegistrar qvTypeRegistrar_##Class {                    \
        Class::StaticType()                                                                   \
    }

namespace engine::detail {
template <class Base>
const TypeInfo* BaseTypeOf() {
    if constexpr (std::is_void_v<Base>) {
        return nullptr;
    } else {
        return &Base::StaticType();
    }
}
}  // namespace engine::detail
