/*
 * Turns a controller file into a shared object in stages: file to text, text to JSON, JSON to
 * controller. A stage that fails logs the problem under the controller's name and returns null,
 * which passes straight back to the caller. The lookups are linear scans that return the first
 * match.
 */
#include "engine/anim/RuntimeAnimatorController.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <utility>

#include "engine/anim/AnimatorControllerReader.h"
#include "engine/anim/AnimatorHash.h"
#include "engine/assets/Resources.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

std::shared_ptr<RuntimeAnimatorController> LoadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // A file that did not open leaves `in` failed, and the copy does not clear that. An empty file
    // gets past this test and is reported by Parse as invalid JSON.
    if (!in) {
        Log::Error("Animator controller '" + file.string() + "': cannot be read");
        return nullptr;
    }
    return RuntimeAnimatorController::Parse(text.str(), file.string());
}

const ResourceLoaderRegistrar<RuntimeAnimatorController> loader(".controller.json", &LoadFile);

}  // namespace

std::shared_ptr<RuntimeAnimatorController> RuntimeAnimatorController::FromJson(
    const nlohmann::json& json, std::string name) {
    auto controller = std::make_shared<RuntimeAnimatorController>();
    // The name is set before reading because the error message below uses it.
    controller->name_ = std::move(name);
    try {
        AnimatorControllerReader::Read(json, *controller);
    } catch (const std::exception& e) {
        Log::Error("Animator controller '" + controller->name_ + "': " + e.what());
        return nullptr;
    }
    return controller;
}

std::shared_ptr<RuntimeAnimatorController> RuntimeAnimatorController::Parse(std::string_view text,
                                                                            std::string name) {
    // With exceptions turned off, a syntax error comes back as a discarded value.
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        Log::Error("Animator controller '" + name + "': not valid JSON");
        return nullptr;
    }
    return FromJson(json, std::move(name));
}

int RuntimeAnimatorController::FindParameter(std::string_view name) const {
    const int32_t hash = AnimatorHash(name);
    for (size_t i = 0; i < parameters_.size(); ++i) {
        // The hash rejects most mismatches cheaply, and the text comparison keeps two names with
        // equal hashes apart.
        if (parameters_[i].nameHash == hash && parameters_[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Only the hash is known here, so names that share one resolve to the earliest parameter.
int RuntimeAnimatorController::FindParameter(int32_t nameHash) const {
    for (size_t i = 0; i < parameters_.size(); ++i) {
        if (parameters_[i].nameHash == nameHash) return static_cast<int>(i);
    }
    return -1;
}

int RuntimeAnimatorController::FindLayer(std::string_view name) const {
    for (size_t i = 0; i < layers_.size(); ++i) {
        if (layers_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

int RuntimeAnimatorController::FindState(int layer, std::string_view name) const {
    // A -1 from FindLayer can be passed straight in and gives -1 again.
    if (layer < 0 || static_cast<size_t>(layer) >= layers_.size()) return -1;
    const std::vector<AnimatorState>& states = layers_[static_cast<size_t>(layer)].states;
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace engine
