// Template JSON building blocks: objects with a placement, components and children in the shape
// the engine's template loader reads, plus the writers for template and material files.
#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace artgen {

// Keys keep the order they were written in, as in hand-made templates.
using Json = nlohmann::ordered_json;

struct Vec3 {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

// The engine's built-in meshes, by their template number.
enum class Primitive { Sphere = 0, Capsule = 1, Cylinder = 2, Cube = 3, Plane = 4, Quad = 5 };

// An object named `name` on `layer` at the local origin, with no components or children.
Json Object(const std::string& name, int layer);
// Sets the local position, Euler angles (degrees) and scale of an object.
Json& Place(Json& object, const Vec3& position, const Vec3& euler = {},
            const Vec3& scale = {1.0, 1.0, 1.0});
// Appends a component {"type": type, "fields": fields}.
Json& AddComponent(Json& object, const std::string& type, Json fields = Json::object());
// Appends a child and returns it.
Json& AddChild(Json& object, Json child);
// A mesh renderer of a primitive drawn with the material at resource path `material`.
Json MeshRendererFields(Primitive primitive, const std::string& material);

// Writes `content` to <root>/<resource path> + extension, creating folders, indented by
// `indent` (-1: on one line, for bulky data); throws on failure.
void WriteResource(const std::filesystem::path& root, const std::string& resourcePath,
                   const std::string& extension, const Json& content, int indent = 1);
// A material file: shader "lit", "unlit" or "transparent" and a "#RRGGBBAA" colour.
Json MaterialJson(const std::string& shader, const std::string& color);

}  // namespace artgen
