// The properties that animation clip curves can drive, by name: how many float components a key
// carries and how to set them on the curve's target object. The transform's "localPosition",
// "localScale" and "localEulerAngles" (3 components each) are built in; other modules register
// theirs (the ui module a graphic's "alpha") from their source files:
//
//   static const engine::AnimatedPropertyRegistrar alpha("alpha", 1, &SetAlpha);
#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace engine {

class GameObject;

struct AnimatedProperty {
    // Sets the property on `target` from `values` (as many as `components`).
    using Setter = void (*)(GameObject& target, const float* values);

    std::string name;
    int components = 1;
    Setter set = nullptr;

    static constexpr int kMaxComponents = 4;
};

class AnimatedProperties {
public:
    // Adds or replaces a property; `components` is 1 to 4.
    static void Register(std::string name, int components, AnimatedProperty::Setter set);
    // The property, or null. The pointer stays valid for the run.
    static const AnimatedProperty* Find(std::string_view name);
};

struct AnimatedPropertyRegistrar {
    AnimatedPropertyRegistrar(std::string name, int components, AnimatedProperty::Setter set) {
        AnimatedProperties::Register(std::move(name), components, set);
    }
};

}  // namespace engine
