// StageBook: every stage file of one run, by resource path, and writing them out: templates as
// "<path>.json", materials as "<path>.mat.json", animator controllers as
// "<path>.controller.json", meshes as "<path>.mesh.json". Writing first clears the generated
// folders, so files the tables no longer ask for disappear.
#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <string>

#include "Node.h"
#include "Palette.h"

namespace stagegen {

class StageBook {
public:
    void AddTemplate(const std::string& path, const Node& root);
    void AddController(const std::string& path, nlohmann::json controller);
    void AddMesh(const std::string& path, nlohmann::json mesh);
    // Adds every material the palette has handed out.
    void AddUsedMaterials();

    // Writes everything below `resources`; false with `error` when a file cannot be written.
    bool Write(const std::filesystem::path& resources, std::string& error) const;
    size_t size() const { return files_.size(); }

private:
    // File path relative to the resources folder -> contents.
    std::map<std::string, nlohmann::json> files_;
};

}  // namespace stagegen
