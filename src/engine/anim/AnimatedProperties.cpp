/*
 * Maps property names to setters in one process-wide table. The three registrars below add the
 * transform's properties during static initialisation, and Find hands out pointers to the stored
 * entries. No lock is taken, so a registration must not overlap other calls from another thread.
 */
#include "engine/anim/AnimatedProperties.h"

#include <algorithm>
#include <functional>
#include <unordered_map>
#include <utility>

#include "engine/core/GameObject.h"

namespace engine {
namespace {

// Together with std::equal_to<>, is_transparent lets Find look up a string_view without building a
// std::string.
struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

// Node-based, so the properties' addresses survive later registrations.
using Registry = std::unordered_map<std::string, AnimatedProperty, NameHash, std::equal_to<>>;

// A function-local static, so registrars in other source files can run before this file's own
// statics exist.
Registry& Properties() {
    static Registry registry;
    return registry;
}

Vector3 ToVector(const float* values) {
    return {values[0], values[1], values[2]};
}

const AnimatedPropertyRegistrar localPosition("localPosition", 3,
                                              [](GameObject& target, const float* values) {
                                                  target.transform().SetLocalPosition(
                                                      ToVector(values));
                                              });
const AnimatedPropertyRegistrar localScale("localScale", 3,
                                           [](GameObject& target, const float* values) {
                                               target.transform().SetLocalScale(ToVector(values));
                                           });
const AnimatedPropertyRegistrar localEulerAngles("localEulerAngles", 3,
                                                 [](GameObject& target, const float* values) {
                                                     target.transform().SetLocalEulerAngles(
                                                         ToVector(values));
                                                 });

}  // namespace

void AnimatedProperties::Register(std::string name, int components, AnimatedProperty::Setter set) {
    // A count of 0 becomes 1 and 6 becomes 4; curve sampling relies on the limit, as its buffer
    // holds kMaxComponents floats.
    components = std::clamp(components, 1, AnimatedProperty::kMaxComponents);
    // The key is copied here, before name is moved into the value. Replacing assigns in place, so
    // pointers already handed out see the new setter.
    AnimatedProperty& property = Properties()[name];
    property = AnimatedProperty{std::move(name), components, set};
}

const AnimatedProperty* AnimatedProperties::Find(std::string_view name) {
    const Registry& registry = Properties();
    const auto it = registry.find(name);
    return it == registry.end() ? nullptr : &it->second;
}

}  // namespace engine
