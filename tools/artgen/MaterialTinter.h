// MaterialTinter: the materials of one time of day. The scenery and unit materials the chapter
// art borrows are read from their files and written again with their lit colours multiplied by
// the time of day's tint (unlit colours, lamps and glows, keep theirs), under
// "Material/ChapterShow/<tone>/...". Without a tint the original paths are used as they are.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "TemplateJson.h"

namespace artgen {

struct Tint {
    double r = 1.0;
    double g = 1.0;
    double b = 1.0;

    bool isNeutral() const { return r == 1.0 && g == 1.0 && b == 1.0; }
};

class MaterialTinter {
public:
    MaterialTinter(std::filesystem::path resources, std::string tone, Tint tint)
        : resources_(std::move(resources)), tone_(std::move(tone)), tint_(tint) {}

    // The path of `material` in this time of day; throws when its file does not exist.
    std::string Remap(const std::string& material);
    // A material of this time of day made here: "Material/ChapterShow/<tone>/<name>".
    std::string Own(const std::string& name, const std::string& shader, const std::string& color);
    // Writes every material remapped or made so far.
    void WriteAll() const;

private:
    std::filesystem::path resources_;
    std::string tone_;
    Tint tint_;
    std::map<std::string, Json> written_;
};

// "#RRGGBBAA" with the colour channels multiplied by `tint` (alpha kept).
std::string TintHex(const std::string& hex, const Tint& tint);

}  // namespace artgen
