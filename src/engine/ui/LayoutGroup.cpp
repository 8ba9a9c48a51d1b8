/*
 * Keeps the per-axis totals that a concrete group works out, and turns padding and child alignment
 * into the offset where its content starts. SetTotals has to run for an axis before GetLayoutSizes
 * means anything for it.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/ui/Axis.h"
#include "engine/ui/CanvasNode.h"

namespace engine {

QV_REGISTER_TYPE(LayoutGroup, UIBehaviour);
QV_TEMPLATE_FIELDS(LayoutGroup);

void LayoutGroup::DescribeFields(FieldSet<LayoutGroup>& f) {
    f("padding", &LayoutGroup::padding_)("childAlignment", &LayoutGroup::childAlignment_);
}

LayoutSizes LayoutGroup::GetLayoutSizes(int axis, Vector2) const {
    return totals_[axis];
}

void LayoutGroup::AttachTo(CanvasNode& node) {
    node.layoutGroup = this;
}

void LayoutGroup::SetTotals(int axis, float min, float preferred, float flexible) {
    totals_[axis] = LayoutSizes{min, preferred, flexible};
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    return axis == 0 ? HorizontalFraction(childAlignment_) : FractionFromTop(childAlignment_);
}

float LayoutGroup::StartOffset(const LayoutContext& context, int node, int axis,
                               float requiredSpace) const {
    const float available = AxisOf(context.SizeOf(node), axis);
    // A size of 200 with padding 10 and 10 and content 100 leaves 80, so centred content starts at
    // 10 + 40 = 50. Content that is too long makes the surplus negative.
    const float surplus = available - (requiredSpace + PaddingOnAxis(axis));
    return LeadingPadding(axis) + surplus * AlignmentOnAxis(axis);
}

}  // namespace engine
