// Reading a render resource from its JSON file: the file parsed, its fields read into a fresh
// object, and a malformed file reported once with what was wrong.
#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/log/Log.h"

namespace engine {

// The object `read` fills from `file` (which answers the name of the first malformed part, or
// nothing), or null when the file is missing or malformed; `kind` names it in the log.
template <class T>
std::shared_ptr<T> LoadJsonFile(const std::filesystem::path& file, const char* kind,
                                std::string (*read)(const nlohmann::json&, T&)) {
    std::ifstream in(file);
    if (!in) return nullptr;
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    auto object = std::make_shared<T>();
    const std::string bad = doc.is_discarded() ? "document" : read(doc, *object);
    if (!bad.empty()) {
        Log::Error(std::string(kind) + " " + file.string() + ": malformed " + bad);
        return nullptr;
    }
    return object;
}

}  // namespace engine
