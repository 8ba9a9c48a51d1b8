#include "StageBook.h"

#include <cmath>
#include <fstream>
#include <ostream>
#include <system_error>
#include <utility>

namespace stagegen {

namespace {

// The folders this generator owns entirely.
constexpr const char* kOwnedFolders[] = {"Stage", "Props", "Material/Stage"};

// One object per line, its own keys compact and its children indented below it, so that the
// files stay small and a change shows as a change of the lines of the objects it touches.
// Rounds every number to 1/1000, written in its shortest form (0.35, not 0.3499999940395355).
void Tidy(nlohmann::json& value) {
    if (value.is_number_float()) {
        const double rounded = std::round(value.get<double>() * 1000.0) / 1000.0;
        value = rounded == 0.0 ? 0.0 : rounded;
    } else if (value.is_structured()) {
        for (auto& item : value) Tidy(item);
    }
}

void WriteObject(std::ostream& out, const nlohmann::json& object, int depth) {
    nlohmann::json own = object;
    const auto children = own.find("children");
    if (children == own.end()) {
        out << own.dump();
        return;
    }
    nlohmann::json kids = std::move(*children);
    own.erase("children");
    std::string head = own.dump();
    head.pop_back();
    out << head << ",\"children\":[";
    const std::string indent(static_cast<size_t>(depth + 1), ' ');
    for (size_t i = 0; i < kids.size(); ++i) {
        out << (i ? ",\n" : "\n") << indent;
        WriteObject(out, kids[i], depth + 1);
    }
    out << "]}";
}

}  // namespace

void StageBook::AddTemplate(const std::string& path, const Node& root) {
    files_[path + ".json"] = root.ToJson();
}

void StageBook::AddController(const std::string& path, nlohmann::json controller) {
    files_[path + ".controller.json"] = std::move(controller);
}

void StageBook::AddMesh(const std::string& path, nlohmann::json mesh) {
    files_[path + ".mesh.json"] = std::move(mesh);
}

void StageBook::AddUsedMaterials() {
    for (auto& [path, material] : Palette::UsedMaterials()) files_[path + ".mat.json"] = material;
}

bool StageBook::Write(const std::filesystem::path& resources, std::string& error) const {
    std::error_code ec;
    for (const char* folder : kOwnedFolders) std::filesystem::remove_all(resources / folder, ec);
    for (const auto& [path, contents] : files_) {
        const std::filesystem::path file = resources / path;
        std::filesystem::create_directories(file.parent_path(), ec);
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        nlohmann::json tidy = contents;
        Tidy(tidy);
        if (path.ends_with(".mat.json") || path.ends_with(".controller.json")) {
            out << tidy.dump(1);
        } else {
            WriteObject(out, tidy, 0);
        }
        out << '\n';
        if (!out) {
            error = "cannot write " + file.string();
            return false;
        }
    }
    return true;
}

}  // namespace stagegen
