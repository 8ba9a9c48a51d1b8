/*
 * Assembles templates as plain JSON values and writes them to disk. Object starts one, Place,
 * AddComponent and AddChild change it in place, and WriteResource puts the finished tree into a
 * file. The components and children arrays come into being with their first entry, so an object
 * without them has no such keys.
 */
#include "TemplateJson.h"

#include <fstream>
#include <stdexcept>

namespace artgen {

namespace {

Json ToJson(const Vec3& v) {
    return Json::array({v.x, v.y, v.z});
}

}  // namespace

Json Object(const std::string& name, int layer) {
    return Json{{"name", name}, {"layer", layer}};
}

Json& Place(Json& object, const Vec3& position, const Vec3& euler, const Vec3& scale) {
    Json transform = Json::object();
    transform["position"] = ToJson(position);
    // Euler angles and scale are written only when they differ from the defaults; the position is
    // always there.
    if (euler.x != 0.0 || euler.y != 0.0 || euler.z != 0.0) transform["euler"] = ToJson(euler);
    if (scale.x != 1.0 || scale.y != 1.0 || scale.z != 1.0) transform["scale"] = ToJson(scale);
    object["transform"] = std::move(transform);
    return object;
}

Json& AddComponent(Json& object, const std::string& type, Json fields) {
    object["components"].push_back(Json{{"type", type}, {"fields", std::move(fields)}});
    return object;
}

Json& AddChild(Json& object, Json child) {
    Json& children = object["children"];
    children.push_back(std::move(child));
    // The reference points into the children array, so adding another child to the same object can
    // leave it dangling. Finish with one child before adding the next.
    return children.back();
}

Json MeshRendererFields(Primitive primitive, const std::string& material) {
    return Json{{"primitive", static_cast<int>(primitive)}, {"material", material}};
}

void WriteResource(const std::filesystem::path& root, const std::string& resourcePath,
                   const std::string& extension, const Json& content, int indent) {
    const std::filesystem::path file = root / (resourcePath + extension);
    std::filesystem::create_directories(file.parent_path());
    // Binary mode keeps line ends the same on every platform.
    std::ofstream out(file, std::ios::binary);
    out << content.dump(indent) << '\n';
    // A file that could not be opened is caught here too, as its stream has already failed.
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

Json MaterialJson(const std::string& shader, const std::string& color) {
    return Json{{"shader", shader}, {"color", color}};
}

}  // namespace artgen
