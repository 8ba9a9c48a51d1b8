// AoeShape: the drawing of an area effect's shape: one scene object with a flat mesh, a triangle
// fan over the shape's outline, drawn unlit in red. Drawing again replaces the previous shape.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Material;
class Mesh;
class MeshRenderer;
class Transform;
}  // namespace engine

class AoeShape {
public:
    // The object carrying the drawing.
    engine::Ref<engine::GameObject> shapeObject;
    // The mesh built from the outline.
    std::shared_ptr<engine::Mesh> meshFilter;
    // Draws the mesh.
    engine::Ref<engine::MeshRenderer> meshRenderer;
    // The unlit red material.
    std::shared_ptr<engine::Material> shader;

    // Builds object `name` under `parent` at local `position` with a fan over `outline` (in the
    // object's space, its first point the fan's hub, the others clockwise seen from above).
    void CreateMesh(engine::Transform* parent, const std::string& name,
                    const engine::Vector3& position, const std::vector<engine::Vector3>& outline);
};
