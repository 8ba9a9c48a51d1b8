/*
 * Builds the mesh from the outline first, then creates a fresh object under the parent and hands
 * it mesh and material. The references kept here let the next call find and destroy the object it
 * replaces.
 */
#include "battle/effects/AoeShape.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

void AoeShape::CreateMesh(engine::Transform* parent, const std::string& name,
                          const engine::Vector3& position,
                          const std::vector<engine::Vector3>& outline) {
    if (shapeObject) engine::Object::Destroy(shapeObject.get());
    meshFilter = std::make_shared<engine::Mesh>();
    for (const engine::Vector3& point : outline) {
        engine::MeshVertex& vertex = meshFilter->vertices.emplace_back();
        vertex.position = point;
        vertex.normal = engine::Vector3::up;
    }
    // Each triangle joins the hub to two neighbouring points: four points give (0, 1, 2) and (0,
    // 2, 3). Fewer than three give none.
    for (uint32_t i = 1; i + 1 < outline.size(); ++i)
        meshFilter->indices.insert(meshFilter->indices.end(), {0, i, i + 1});
    meshFilter->Changed();
    // Made at the first drawing and reused by later ones.
    if (!shader)
        shader = std::make_shared<engine::Material>(engine::ShaderKind::Unlit, engine::Color::red);

    engine::GameObject& object = engine::GameObject::Create(name);
    // Passing false keeps the local pose instead of the world pose, so the shape follows the
    // parent's place and facing.
    object.transform().SetParent(parent, false);
    object.transform().SetLocalPosition(position);
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.mesh = meshFilter;
    renderer.SetSharedMaterial(shader);
    shapeObject = &object;
    meshRenderer = &renderer;
}
