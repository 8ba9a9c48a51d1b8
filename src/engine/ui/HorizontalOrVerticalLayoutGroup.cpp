/*
 * Measures and places a line of children, one axis per call. CalculateLayoutInput combines the
 * children's sizes into the group's totals, and SetLayout reads those totals to share out the size
 * the group really got, so an axis must be measured before it is laid out. Both take child sizes
 * from SizesOfChild, which keeps the measured and the placed line in agreement.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "engine/core/RectTransform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Axis.h"

namespace engine {

QV_REGISTER_TYPE(HorizontalOrVerticalLayoutGroup, LayoutGroup);
QV_TEMPLATE_FIELDS(HorizontalOrVerticalLayoutGroup);

void HorizontalOrVerticalLayoutGroup::DescribeFields(FieldSet<HorizontalOrVerticalLayoutGroup>& f) {
    using G = HorizontalOrVerticalLayoutGroup;
    f("spacing", &G::spacing_)("childControlWidth", &G::childControlWidth_)(
        "childControlHeight", &G::childControlHeight_)(
        "childForceExpandWidth", &G::childForceExpandWidth_)("childForceExpandHeight",
                                                             &G::childForceExpandHeight_);
}

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::SizesOfChild(
    const LayoutContext& context, int child, int axis) const {
    ChildSizes sizes{};
    if (controlsSize(axis)) {
        const LayoutSizes s = context.SizesOf(child, axis);
        sizes = ChildSizes{s.min, s.preferred, s.flexible};
    } else {
        // A child whose size is not controlled counts with its present size as both minimum and
        // preferred, so it neither shrinks nor grows.
        const float size = AxisOf(context.RectOf(child).sizeDelta(), axis);
        sizes = ChildSizes{size, size, 0.0f};
    }
    // Applies to uncontrolled children too: they get a larger slot and are aligned inside it.
    if (forceExpands(axis)) sizes.flexible = Mathf::Max(sizes.flexible, 1.0f);
    return sizes;
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInput(const LayoutContext& context, int node,
                                                           int axis) {
    const float padding = PaddingOnAxis(axis);
    const bool isAcross = across(axis);
    float totalMin = padding;
    float totalPreferred = padding;
    float totalFlexible = 0.0f;
    int count = 0;
    context.ForEachLayoutChild(node, [&](int child) {
        const ChildSizes s = SizesOfChild(context, child, axis);
        // Across the line the largest child decides; along it the sizes add up.
        if (isAcross) {
            totalMin = Mathf::Max(s.min + padding, totalMin);
            totalPreferred = Mathf::Max(s.preferred + padding, totalPreferred);
            totalFlexible = Mathf::Max(s.flexible, totalFlexible);
        } else {
            totalMin += s.min + spacing_;
            totalPreferred += s.preferred + spacing_;
            totalFlexible += s.flexible;
        }
        ++count;
    });
    // One spacing was added per child, but there is one gap fewer than children. An empty group
    // has none to take back.
    if (!isAcross && count > 0) {
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    SetTotals(axis, totalMin, Mathf::Max(totalMin, totalPreferred), totalFlexible);
}

void HorizontalOrVerticalLayoutGroup::SetLayout(LayoutContext& context, int node, int axis) {
    const float size = AxisOf(context.SizeOf(node), axis);
    const float alignment = AlignmentOnAxis(axis);
    const bool controls = controlsSize(axis);

    // childSize is the slot. An uncontrolled child keeps its own size and the alignment splits the
    // rest: a slot of 100, a child of 60 and alignment 0.5 shift it by 20.
    auto place = [&](int child, float position, float childSize) {
        if (controls) {
            context.SetChildAlongAxis(child, axis, position, childSize);
        } else {
            const float own = AxisOf(context.RectOf(child).sizeDelta(), axis);
            context.SetChildAlongAxis(child, axis, position + (childSize - own) * alignment);
        }
    };

    if (across(axis)) {
        const float inner = size - PaddingOnAxis(axis);
        context.ForEachLayoutChild(node, [&](int child) {
            const ChildSizes s = SizesOfChild(context, child, axis);
            // With 200 inside the padding and a preferred size of 120, a rigid child gets 120 and
            // a flexible one 200.
            const float space = Mathf::Clamp(inner, s.min, s.flexible > 0.0f ? size : s.preferred);
            place(child, StartOffset(context, node, axis, space), space);
        });
        return;
    }

    const LayoutSizes& total = totals(axis);
    float position = LeadingPadding(axis);
    float flexibleMultiplier = 0.0f;
    const float surplus = size - total.preferred;
    if (surplus > 0.0f) {
        // Nothing can absorb the surplus, so the whole line is shifted by the alignment instead.
        // The totals include padding, which is taken out to leave the size of the children and
        // their gaps.
        if (total.flexible == 0.0f) {
            position = StartOffset(context, node, axis, total.preferred - PaddingOnAxis(axis));
        } else {
            // Surplus per unit of flexible size: 400 available, 300 preferred and a flexible total
            // of 2 give 50 a unit.
            flexibleMultiplier = surplus / total.flexible;
        }
    }
    float minToPreferred = 0.0f;
    // Equal totals would divide by zero. Otherwise this is how far children grow from minimum to
    // preferred: totals of 100 and 200 in a size of 150 give 0.5. Below the minimum it stays 0 and
    // the line overflows.
    if (total.min != total.preferred) {
        minToPreferred = Mathf::Clamp01((size - total.min) / (total.preferred - total.min));
    }
    context.ForEachLayoutChild(node, [&](int child) {
        const ChildSizes s = SizesOfChild(context, child, axis);
        const float childSize =
            Mathf::Lerp(s.min, s.preferred, minToPreferred) + s.flexible * flexibleMultiplier;
        place(child, position, childSize);
        // Advances by the slot, not by the child's own size, so uncontrolled children keep their
        // share of the line.
        position += childSize + spacing_;
    });
}

}  // namespace engine
