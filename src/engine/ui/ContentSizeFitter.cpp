/*
 * Resizes its own object along one axis per call, using the sizes the layout context reports for
 * that node.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/CanvasNode.h"

namespace engine {

QV_REGISTER_TYPE(ContentSizeFitter, UIBehaviour);
QV_TEMPLATE_FIELDS(ContentSizeFitter);

void ContentSizeFitter::DescribeFields(FieldSet<ContentSizeFitter>& f) {
    f("horizontalFit", &ContentSizeFitter::horizontalFit_)("verticalFit",
                                                           &ContentSizeFitter::verticalFit_);
}

// Axis 0 uses the horizontal mode, any other the vertical one. With a minimum of 40 and a
// preferred size of 100, MinSize sets 40 and PreferredSize sets 100.
void ContentSizeFitter::SetLayout(LayoutContext& context, int node, int axis) const {
    const FitMode mode = axis == 0 ? horizontalFit_ : verticalFit_;
    if (mode == FitMode::Unconstrained) return;
    const LayoutSizes sizes = context.SizesOf(node, axis);
    context.SetSize(node, axis, mode == FitMode::MinSize ? sizes.min : sizes.preferred);
}

void ContentSizeFitter::AttachTo(CanvasNode& node) {
    node.fitter = this;
}

}  // namespace engine
