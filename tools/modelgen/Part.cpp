/*
 * Builds the tree of parts and writes it as nested JSON objects. Pivot and Shape fill in a Part
 * and pass it to Add, which stores it by value in its parent, so a parent owns its whole subtree.
 * ToJson walks the tree downwards and leaves out whatever has its default value.
 */
#include "Part.h"

#include <cmath>

namespace modelgen {

Vec3 operator+(Vec3 a, Vec3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}

Vec3 operator*(Vec3 a, float s) {
    return {a.x * s, a.y * s, a.z * s};
}

nlohmann::json ToJson(Vec3 v) {
    // Rounded to 0.0001, so the files stay readable and stable.
    const auto round = [](float f) { return std::round(f * 10000.0f) / 10000.0f; };
    return nlohmann::json::array({round(v.x), round(v.y), round(v.z)});
}

Part& Part::Add(Part child) {
    children.push_back(std::move(child));
    // The reference points into the vector, so adding another child to the same parent may
    // invalidate it. Finish with a child before adding its sibling, or look it up again with Find.
    return children.back();
}

Part& Part::Pivot(const std::string& childName, Vec3 at, Vec3 angles) {
    Part p;
    p.name = childName;
    p.position = at;
    p.euler = angles;
    return Add(std::move(p));
}

Part& Part::Shape(const std::string& childName, Mesh kind, const std::string& materialPath, Vec3 at,
                  Vec3 size, Vec3 angles) {
    Part p;
    p.name = childName;
    p.position = at;
    p.euler = angles;
    p.scale = size;
    p.mesh = kind;
    p.material = materialPath;
    return Add(std::move(p));
}

const Part* Part::Find(const std::string& path) const {
    const size_t slash = path.find('/');
    const std::string head = path.substr(0, slash);
    for (const Part& child : children) {
        // The first child with the name decides: "a/b" searches inside the first "a" and does not
        // go on to a second one if "b" is missing there.
        if (child.name != head) continue;
        return slash == std::string::npos ? &child : child.Find(path.substr(slash + 1));
    }
    return nullptr;
}

Part* Part::Find(const std::string& path) {
    // Casting const away is allowed because this overload runs on a part that is not const.
    return const_cast<Part*>(static_cast<const Part&>(*this).Find(path));
}

nlohmann::json Part::ToJson(int layer) const {
    nlohmann::json object = {{"name", name}, {"layer", layer}};
    nlohmann::json transform = nlohmann::json::object();
    // Position and angles of 0 and a scale of 1 are left out, and a transform with none of the
    // three is not written at all.
    if (position.x != 0 || position.y != 0 || position.z != 0) {
        transform["position"] = modelgen::ToJson(position);
    }
    if (euler.x != 0 || euler.y != 0 || euler.z != 0) transform["euler"] = modelgen::ToJson(euler);
    if (scale.x != 1 || scale.y != 1 || scale.z != 1) transform["scale"] = modelgen::ToJson(scale);
    if (!transform.empty()) object["transform"] = transform;
    nlohmann::json list = nlohmann::json::array();
    if (mesh != Mesh::None) {
        list.push_back(
            {{"type", "MeshRenderer"},
             {"fields", {{"primitive", static_cast<int>(mesh)}, {"material", material}}}});
    }
    // A baked mesh is named by its path, a primitive by its number; both use the same material
    // field.
    if (!bakedMesh.empty()) {
        list.push_back(
            {{"type", "MeshRenderer"}, {"fields", {{"mesh", bakedMesh}, {"material", material}}}});
    }
    for (const nlohmann::json& component : components) list.push_back(component);
    if (!list.empty()) object["components"] = list;
    if (!children.empty()) {
        nlohmann::json kids = nlohmann::json::array();
        for (const Part& child : children) kids.push_back(child.ToJson(layer));
        object["children"] = kids;
    }
    return object;
}

}  // namespace modelgen
