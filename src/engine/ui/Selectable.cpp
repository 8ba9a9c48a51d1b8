/*
 * Turns a control's flags and colours into one tint on its target graphic. Setters, pointer
 * events, enabling and disabling all lead to ApplyTransition, which picks the tint afresh from the
 * current state. Canvas groups count in two ways: groupsAllow_ is pushed in from outside and
 * drives the tint, while IsInteractable walks the hierarchy at the moment it is asked.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasNode.h"

namespace engine {

QV_REGISTER_TYPE(Selectable, UIBehaviour);
QV_TEMPLATE_FIELDS(Selectable);

void Selectable::DescribeFields(FieldSet<Selectable>& f) {
    using S = Selectable;
    f("interactable", &S::interactable_)("transition", &S::transition_)(
        "targetGraphic", &S::targetGraphic_)("normalColor", &S::normalColor_)(
        "pressedColor", &S::pressedColor_)("disabledColor", &S::disabledColor_)(
        "colorMultiplier", &S::colorMultiplier_);
}

void Selectable::SetInteractable(bool value) {
    if (interactable_ == value) return;
    interactable_ = value;
    ApplyTransition();
}

bool Selectable::IsInteractable() const {
    if (!interactable_) return false;
    // Climbs from this object, so the nearest group decides first. Disabled groups are skipped. A
    // group that forbids interaction ends the walk with false; one that permits it but ignores its
    // parents ends it with true, so groups further up are not consulted.
    for (const GameObject* o = &gameObject(); o; o = o->parentObject()) {
        for (const auto& component : o->components()) {
            const auto* group = dynamic_cast<const CanvasGroup*>(component.get());
            if (!group || !group->enabled()) continue;
            if (!group->interactable()) return false;
            if (group->ignoreParentGroups()) return true;
        }
    }
    return true;
}

void Selectable::SetTransition(Transition transition) {
    if (transition_ == transition) return;
    transition_ = transition;
    // ApplyTransition does nothing for None, so the last tint would stay on the graphic if it were
    // not reset to white here.
    if (transition_ == Transition::None) {
        if (Graphic* g = targetGraphic()) g->CrossFadeColor(Color::white, true);
    }
    ApplyTransition();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    targetGraphic_ = graphic;
    ApplyTransition();
}

void Selectable::SetColors(const Color& normal, const Color& pressed, const Color& disabled) {
    normalColor_ = normal;
    pressedColor_ = pressed;
    disabledColor_ = disabled;
    ApplyTransition();
}

void Selectable::SetColorMultiplier(float value) {
    colorMultiplier_ = value;
    ApplyTransition();
}

void Selectable::OnPointerDown(PointerEventData&) {
    pressed_ = true;
    ApplyTransition();
}

void Selectable::OnPointerUp(PointerEventData&) {
    pressed_ = false;
    ApplyTransition();
}

void Selectable::SetGroupsAllowInteraction(bool allow) {
    if (groupsAllow_ == allow) return;
    groupsAllow_ = allow;
    ApplyTransition();
}

void Selectable::AttachTo(CanvasNode& node) {
    node.selectable = this;
}

void Selectable::Awake() {
    if (!targetGraphic_) targetGraphic_ = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    UIBehaviour::OnEnable();
    ApplyTransition();
}

void Selectable::OnDisable() {
    UIBehaviour::OnDisable();
    // Without this, a control disabled in mid-press would still count as pressed when enabled
    // again.
    pressed_ = false;
    ApplyTransition();
}

void Selectable::ApplyTransition() {
    Graphic* graphic = targetGraphic();
    if (transition_ != Transition::ColorTint || !graphic) return;
    // Disabled wins over pressed: a held control that stops being interactable shows
    // disabledColor_ although pressed_ stays true.
    const Color& state = !(interactable_ && groupsAllow_) ? disabledColor_
                         : pressed_                       ? pressedColor_
                                                          : normalColor_;
    graphic->CrossFadeColor(state * colorMultiplier_, true);
}

}  // namespace engine
