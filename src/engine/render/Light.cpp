/*
 * Enabling a light adds it to the current renderer and disabling removes it, while its colour and
 * intensity are described as named fields.
 */
#include "engine/render/Light.h"

#include "engine/assets/FieldSet.h"
#include "engine/render/Renderer.h"

namespace engine {

QV_REGISTER_TYPE(Light, Component);
QV_TEMPLATE_FIELDS(Light);

void Light::DescribeFields(FieldSet<Light>& f) {
    f("color", &Light::color)("intensity", &Light::intensity);
}

void Light::OnEnable() {
    Renderer::Current().Add(*this);
}

void Light::OnDisable() {
    Renderer::Current().Remove(*this);
}

}  // namespace engine
