// Describing the template fields of a component type. The class declares
//
//     static void DescribeFields(engine::FieldSet<Image>& f);
//
// which names each field and its member (private members included):
//
//     void Image::DescribeFields(engine::FieldSet<Image>& f) {
//         f("color", &Image::color_)("sprite", &Image::sprite_)("target", &Image::target_);
//     }
//
// and its source file registers them once with QV_TEMPLATE_FIELDS(Image). Templates set these
// fields by name, and cloning a live object copies them. A class describes only its own members;
// the fields of its base classes are inherited.
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/assets/FieldInfo.h"
#include "engine/assets/FieldRegistry.h"

namespace engine {

template <class C>
class FieldSet {
public:
    template <class M>
    requires std::is_object_v<M> FieldSet& operator()(std::string name, M C::*member) {
        fields_.push_back(std::make_unique<MemberField<C, M>>(std::move(name), member));
        return *this;
    }

    std::vector<std::unique_ptr<FieldInfo>> Take() { return std::move(fields_); }

private:
    std::vector<std::unique_ptr<FieldInfo>> fields_;
};

namespace detail {
template <class C>
struct FieldRegistrar {
    FieldRegistrar() {
        FieldSet<C> set;
        C::DescribeFields(set);
        FieldRegistry::Register(C::StaticType(), set.Take());
    }
};
}  // namespace detail

}  // namespace engine

// In the component's source file, in its namespace: registers the fields DescribeFields lists.
// The class must declare its own type (QV_TYPE), or its fields would land on its base type.
#define QV_TEMPLATE_FIELDS(Class)                                                                \
    static_assert(                                                                               \
        std::is_same_v<decltype(&Class::GetType), const ::engine::TypeInfo& (Class::*)() const>, \
        "QV_TEMPLATE_FIELDS(" #Class ") needs QV_TYPE(" #Class ") in the class");                \
    static const ::engine::detail::FieldRegistrar<Class> qvFieldRegistrar_##Class
