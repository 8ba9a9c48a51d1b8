/*
 * Reduces an object tree to what can be seen. VisualCopy walks it depth first and rebuilds each
 * object from its name, transform and drawing components, then decides from what was kept whether
 * the object stays. Material paths are replaced through the tinter, which only records the new
 * materials, so its WriteAll must run before the copy can be used.
 */
#include "VisualCopy.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace artgen {

namespace {

bool Draws(const std::string& type) {
    return type == "MeshRenderer" || type == "BlobShadow" || type == "ParticleSystem";
}

}  // namespace

Json ReadTemplate(const std::filesystem::path& resources, const std::string& path) {
    const std::filesystem::path file = resources / (path + ".json");
    std::ifstream in(file);
    if (!in) throw std::runtime_error("missing template " + file.string());
    return Json::parse(in);
}

std::optional<Json> VisualCopy(const Json& object, int layer, MaterialTinter& materials) {
    // An inactive object takes its whole subtree with it, even children marked active.
    if (!object.value("active", true)) return std::nullopt;
    Json copy = Object(object.at("name").get<std::string>(), layer);
    if (object.contains("transform")) copy["transform"] = object["transform"];
    for (const Json& component : object.value("components", Json::array())) {
        const std::string type = component.at("type").get<std::string>();
        if (!Draws(type)) continue;
        Json kept = component;
        // Only mesh renderers have their material replaced; the other drawing components are
        // copied as they are.
        if (type == "MeshRenderer" && kept["fields"].contains("material")) {
            kept["fields"]["material"] =
                materials.Remap(kept["fields"]["material"].get<std::string>());
        }
        copy["components"].push_back(std::move(kept));
    }
    for (const Json& child : object.value("children", Json::array())) {
        if (std::optional<Json> drawn = VisualCopy(child, layer, materials)) {
            copy["children"].push_back(std::move(*drawn));
        }
    }
    // Checked after the children, so an empty parent survives when something below it draws and
    // needs its transform.
    if (!copy.contains("components") && !copy.contains("children")) return std::nullopt;
    return copy;
}

}  // namespace artgen
