#include "engine/render/MeshRenderer.h"

#include "engine/assets/FieldSet.h"
#include "engine/render/Renderer.h"

namespace engine {

QV_REGISTER_TYPE(MeshRenderer, Component);
QV_TEMPLATE_FIELDS(MeshRenderer);

void MeshRenderer::DescribeFields(FieldSet<MeshRenderer>& f) {
    f("primitive", &MeshRenderer::primitive)("mesh", &MeshRenderer::mesh)("material",
                                                                          &MeshRenderer::material_);
}

const Mesh& MeshRenderer::drawnMesh() const {
    return mesh ? *mesh : *Mesh::Primitive(primitive);
}

const std::shared_ptr<Material>& MeshRenderer::sharedMaterial() const {
    static const std::shared_ptr<Material> fallback = std::make_shared<Material>();
    return material_ ? material_ : fallback;
}

void MeshRenderer::SetPropertyBlock(const MaterialPropertyBlock& block) {
    block_ = block;
}

Color MeshRenderer::drawnColor() const {
    const Color base = sharedMaterial()->color;
    return block_.isEmpty() ? base : block_.GetColor("_Color", base);
}

void MeshRenderer::OnEnable() {
    Renderer::Current().Add(*this);
}

void MeshRenderer::OnDisable() {
    Renderer::Current().Remove(*this);
}

}  // namespace engine
