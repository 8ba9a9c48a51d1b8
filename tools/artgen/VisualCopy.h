// VisualCopy: the look of an object template without its behaviour, for scenery: the objects
// that draw (mesh renderers, blob shadows, particle systems) and the objects that place them,
// moved to one layer, their materials taken through a MaterialTinter. Colliders, bodies,
// animators and game components are left out, and so are objects that draw nothing.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "MaterialTinter.h"
#include "TemplateJson.h"

namespace artgen {

// Reads the template at <resources>/<path>.json; throws when it is missing or malformed.
Json ReadTemplate(const std::filesystem::path& resources, const std::string& path);

// The drawing part of `object` on `layer`, or nothing when no object of it draws.
std::optional<Json> VisualCopy(const Json& object, int layer, MaterialTinter& materials);

}  // namespace artgen
