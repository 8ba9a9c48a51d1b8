/*
 * Passes structure and layout changes on to UISystem, which flags the tree of the object's root
 * canvas; no rebuilding happens here.
 */
#include "engine/ui/UIBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UISystem.h"

namespace engine {

QV_REGISTER_TYPE(UIBehaviour, Component);

RectTransform& UIBehaviour::rectTransform() const {
    auto* rect = dynamic_cast<RectTransform*>(&transform());
    if (!rect) throw MissingReference(gameObject().name() + " has no RectTransform");
    return *rect;
}

// An override must call this, or enabling the component doesn't by itself get the canvas tree
// rebuilt.
void UIBehaviour::OnEnable() {
    MarkStructureDirty();
}

void UIBehaviour::OnDisable() {
    MarkStructureDirty();
}

void UIBehaviour::MarkStructureDirty() {
    UISystem::Get().MarkDirty(gameObject());
}

void UIBehaviour::MarkLayoutDirty() {
    UISystem::Get().MarkLayoutDirty(gameObject());
}

}  // namespace engine
