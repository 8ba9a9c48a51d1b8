/*
 * Hands layout code the override sizes stored on a component, one axis at a time, and links the
 * component to its canvas node.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/ui/CanvasNode.h"

namespace engine {

QV_REGISTER_TYPE(LayoutElement, UIBehaviour);
QV_TEMPLATE_FIELDS(LayoutElement);

void LayoutElement::DescribeFields(FieldSet<LayoutElement>& f) {
    using E = LayoutElement;
    f("ignoreLayout", &E::ignoreLayout_)("minWidth", &E::minWidth_)("minHeight", &E::minHeight_)(
        "preferredWidth", &E::preferredWidth_)("preferredHeight", &E::preferredHeight_)(
        "flexibleWidth", &E::flexibleWidth_)("flexibleHeight", &E::flexibleHeight_)(
        "layoutPriority", &E::layoutPriority_);
}

// Negative fields are passed on unchanged, so the caller has to read them as unset; with the
// defaults, axis 0 gives -1 for all three sizes.
LayoutSizes LayoutElement::GetLayoutSizes(int axis, Vector2) const {
    if (axis == 0) return LayoutSizes{minWidth_, preferredWidth_, flexibleWidth_};
    return LayoutSizes{minHeight_, preferredHeight_, flexibleHeight_};
}

void LayoutElement::AttachTo(CanvasNode& node) {
    node.layoutElement = this;
}

}  // namespace engine
