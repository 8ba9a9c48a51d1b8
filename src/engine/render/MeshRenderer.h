// Mesh renderers: draw a mesh (a built-in primitive, a mesh resource or one set by code) with a
// shared material at their object's transform. Renderers that share mesh and shader are drawn
// together in one instanced draw, each in its own colour; a property block overrides the
// material's colour ("_Color") and floats for this renderer only. Two block floats change how the
// renderer is drawn: "_Alpha" multiplies its alpha (a renderer drawn below full alpha is blended
// over what is behind it), and "_Indensity" whitens its colour (0, the default, leaves it as it
// is; 1 goes half-way to white, 3 three quarters), for a hit flash.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/DenseList.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Mesh.h"

namespace engine {

template <class C>
class FieldSet;

class MeshRenderer : public Component {
    QV_TYPE(MeshRenderer)

public:
    static void DescribeFields(FieldSet<MeshRenderer>& f);

    // The mesh drawn: `mesh` (the template field "mesh" names a resource) when set, else the
    // primitive.
    const Mesh& drawnMesh() const;
    PrimitiveType primitive = PrimitiveType::Cube;
    std::shared_ptr<Mesh> mesh;

    // A default white lit material when none is set.
    const std::shared_ptr<Material>& sharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }

    // Copies the block in; an empty block removes the override.
    void SetPropertyBlock(const MaterialPropertyBlock& block);
    // Copies the current overrides out (empty when none are set).
    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = block_; }
    bool HasPropertyBlock() const { return !block_.isEmpty(); }
    // The colour drawn: the block's "_Color" when set, else the material's, with its alpha
    // times the block's "_Alpha".
    Color drawnColor() const;
    // How far the drawn colour is whitened: the block's "_Indensity", at least 0.
    float drawnIntensity() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Renderer;
    std::shared_ptr<Material> material_;
    MaterialPropertyBlock block_;
    // In the renderer's list while enabled.
    DenseSlot rendererSlot_;
};

}  // namespace engine
