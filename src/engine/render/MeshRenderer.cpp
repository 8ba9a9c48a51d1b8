/*
 * Resolves what a renderer draws: its own mesh or a primitive, its material or a default one, and
 * the colour left after the property block. It is in the current Renderer's list only between
 * OnEnable and OnDisable.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>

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

// The fallback is one object shared by all renderers without a material, so a change made through
// it shows on each of them.
const std::shared_ptr<Material>& MeshRenderer::sharedMaterial() const {
    static const std::shared_ptr<Material> fallback = std::make_shared<Material>();
    return material_ ? material_ : fallback;
}

void MeshRenderer::SetPropertyBlock(const MaterialPropertyBlock& block) {
    block_ = block;
}

Color MeshRenderer::drawnColor() const {
    const Color base = sharedMaterial()->color;
    if (block_.isEmpty()) return base;
    Color color = block_.GetColor("_Color", base);
    // Alphas multiply: a base of 0.8 with "_Alpha" 0.5 draws at 0.4.
    color.a *= block_.GetFloat("_Alpha", 1.0f);
    return color;
}

float MeshRenderer::drawnIntensity() const {
    return block_.isEmpty() ? 0.0f : std::max(block_.GetFloat("_Indensity"), 0.0f);
}

void MeshRenderer::OnEnable() {
    Renderer::Current().Add(*this);
}

void MeshRenderer::OnDisable() {
    Renderer::Current().Remove(*this);
}

}  // namespace engine
