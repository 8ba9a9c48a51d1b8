/*
 * Keeps the component listed with the current Renderer from OnEnable until OnDisable, and
 * registers its type and its tunable fields by name.
 */
#include "engine/render/BlobShadow.h"

#include "engine/assets/FieldSet.h"
#include "engine/render/Renderer.h"

namespace engine {

QV_REGISTER_TYPE(BlobShadow, Component);
QV_TEMPLATE_FIELDS(BlobShadow);

void BlobShadow::DescribeFields(FieldSet<BlobShadow>& f) {
    f("radius", &BlobShadow::radius)("opacity", &BlobShadow::opacity)("lift", &BlobShadow::lift);
}

void BlobShadow::OnEnable() {
    Renderer::Current().Add(*this);
}

void BlobShadow::OnDisable() {
    Renderer::Current().Remove(*this);
}

}  // namespace engine
