/*
 * Marks an object's layout dirty and then updates layout at once; the mark has to come first for
 * the update to see it.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine {

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) {
    UISystem& ui = UISystem::Get();
    ui.MarkLayoutDirty(rect.gameObject());
    ui.UpdateLayout();
}

}  // namespace engine
