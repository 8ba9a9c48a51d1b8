/*
 * Names the group's four settings for field access and records the group on its object's canvas
 * node, where it can be found without a component lookup.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/ui/CanvasNode.h"

namespace engine {

QV_REGISTER_TYPE(CanvasGroup, UIBehaviour);
QV_TEMPLATE_FIELDS(CanvasGroup);

void CanvasGroup::DescribeFields(FieldSet<CanvasGroup>& f) {
    f("alpha", &CanvasGroup::alpha_)("interactable", &CanvasGroup::interactable_)(
        "blocksRaycasts", &CanvasGroup::blocksRaycasts_)("ignoreParentGroups",
                                                         &CanvasGroup::ignoreParentGroups_);
}

void CanvasGroup::AttachTo(CanvasNode& node) {
    node.group = this;
}

}  // namespace engine
