// Reads animator controllers from their JSON (the format is documented in
// RuntimeAnimatorController.h), checking every name, reference, type and time.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <stdexcept>
#include <string>

namespace engine {

class RuntimeAnimatorController;

class AnimatorControllerReader {
public:
    // Thrown with a description of the first problem found.
    class Error : public std::runtime_error {
    public:
        explicit Error(const std::string& what) : std::runtime_error(what) {}
    };

    static void Read(const nlohmann::json& json, RuntimeAnimatorController& controller);
};

}  // namespace engine
