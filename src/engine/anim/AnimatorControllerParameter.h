// The parameters an animator controller declares: named bools, floats, ints and triggers with
// their default values. Triggers are bools that a transition resets when it uses them.
#pragma once

#include <cstdint>
#include <string>

namespace engine {

enum class AnimatorControllerParameterType : uint8_t { Float, Int, Bool, Trigger };

struct AnimatorControllerParameter {
    std::string name;
    int32_t nameHash = 0;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Bool;
    float defaultFloat = 0.0f;
    int32_t defaultInt = 0;
    bool defaultBool = false;
};

}  // namespace engine
