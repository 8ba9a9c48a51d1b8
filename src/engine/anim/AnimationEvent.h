// An animation event: a method, named by text, that a clip calls at a time, with optional
// arguments. The receiving method gets the argument of its parameter type.
#pragma once

#include <cstdint>
#include <string>

namespace engine {

struct AnimationEvent {
    std::string functionName;
    // Seconds into the clip.
    float time = 0.0f;
    std::string stringParameter;
    int32_t intParameter = 0;
    float floatParameter = 0.0f;
};

}  // namespace engine
