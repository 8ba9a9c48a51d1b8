/*
 * Holds a graphic's look and a dirty mark that reports when it changed. The setters for drawn
 * state raise the mark, and TakeDirty hands it over once and clears it.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/CanvasNode.h"

namespace engine {

QV_REGISTER_TYPE(Graphic, UIBehaviour);
QV_TEMPLATE_FIELDS(Graphic);

void Graphic::DescribeFields(FieldSet<Graphic>& f) {
    f("color", &Graphic::color_)("raycastTarget", &Graphic::raycastTarget_)(
        "maskable", &Graphic::maskable_)("material", &Graphic::material_);
}

void Graphic::SetColor(const Color& color) {
    if (color_ == color) return;
    color_ = color;
    dirty_ = true;
}

void Graphic::SetMaskable(bool value) {
    if (maskable_ == value) return;
    maskable_ = value;
    dirty_ = true;
}

// Marks dirty without comparing, so setting the same material again still causes a redraw.
void Graphic::SetMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    dirty_ = true;
}

void Graphic::CrossFadeColor(const Color& target, bool useAlpha) {
    // Without useAlpha the current fade alpha stays: a target alpha of 1 leaves a fade at 0.3
    // unchanged.
    const Color next(target.r, target.g, target.b, useAlpha ? target.a : fade_.a);
    if (fade_ == next) return;
    fade_ = next;
    dirty_ = true;
}

void Graphic::CrossFadeAlpha(float alpha) {
    if (fade_.a == alpha) return;
    fade_.a = alpha;
    dirty_ = true;
}

bool Graphic::TakeDirty() {
    const bool was = dirty_;
    dirty_ = false;
    return was;
}

// By default the whole rectangle accepts hits; subclasses can narrow it.
bool Graphic::IsRaycastLocationValid(Vector2, const Rect&) const {
    return true;
}

void Graphic::AttachTo(CanvasNode& node) {
    node.graphic = this;
}

void Graphic::OnEnable() {
    UIBehaviour::OnEnable();
    dirty_ = true;
}

}  // namespace engine
