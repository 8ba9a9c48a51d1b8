// The parts a unit model is built from: a tree of named objects, each placed in its parent, some
// drawing a primitive mesh with a material; written out as template objects.
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace modelgen {

struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

Vec3 operator+(Vec3 a, Vec3 b);
Vec3 operator*(Vec3 a, float s);

// Primitive mesh numbers as the engine's MeshRenderer reads them.
enum class Mesh { None = -1, Sphere = 0, Capsule = 1, Cylinder = 2, Cube = 3, Cone = 6 };

struct Part {
    std::string name;
    Vec3 position;
    Vec3 euler;
    Vec3 scale{1.0f, 1.0f, 1.0f};
    Mesh mesh = Mesh::None;
    // A material resource path (a colour key before baking), for parts with a mesh.
    std::string material;
    // A mesh resource path drawn instead of a primitive, with `material`.
    std::string bakedMesh;
    // Further template components (type and fields) of this object.
    std::vector<nlohmann::json> components;
    std::vector<Part> children;

    // Appends a child and returns it.
    Part& Add(Part child);
    // A pivot: an empty object that clips turn or move.
    Part& Pivot(const std::string& childName, Vec3 at, Vec3 angles = {});
    // A mesh part.
    Part& Shape(const std::string& childName, Mesh kind, const std::string& materialPath, Vec3 at,
                Vec3 size, Vec3 angles = {});
    // The descendant at a slash path, or null.
    Part* Find(const std::string& path);
    const Part* Find(const std::string& path) const;

    // The template object of this part and its children, on `layer`.
    nlohmann::json ToJson(int layer) const;
};

nlohmann::json ToJson(Vec3 v);

}  // namespace modelgen
