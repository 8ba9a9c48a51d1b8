// Layout groups: components that size and place their object's children. Each axis is done in
// two steps of the canvas layout pass: bottom-up, the group works out the sizes its children
// want (its own minimum, preferred and flexible sizes); top-down, it places the children inside
// its rectangle. Disabling a group leaves the children where they are.
#pragma once

#include "engine/assets/FieldSet.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutContext.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class LayoutGroup : public UIBehaviour, public ILayoutElement {
    QV_TYPE(LayoutGroup)

public:
    static void DescribeFields(FieldSet<LayoutGroup>& f);

    const RectOffset& padding() const { return padding_; }
    void SetPadding(const RectOffset& padding) { SetLayoutField(padding_, padding); }
    TextAnchor childAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor alignment) { SetLayoutField(childAlignment_, alignment); }

    virtual void CalculateLayoutInput(const LayoutContext& context, int node, int axis) = 0;
    virtual void SetLayout(LayoutContext& context, int node, int axis) = 0;

    LayoutSizes GetLayoutSizes(int axis, Vector2 rectSize) const override;
    void AttachTo(CanvasNode& node) override;

protected:
    void SetTotals(int axis, float min, float preferred, float flexible);
    const LayoutSizes& totals(int axis) const { return totals_[axis]; }
    // 0 left or top, 0.5 centre, 1 right or bottom.
    float AlignmentOnAxis(int axis) const;
    // Where content `requiredSpace` long (padding excluded) starts inside the group.
    float StartOffset(const LayoutContext& context, int node, int axis, float requiredSpace) const;
    float PaddingOnAxis(int axis) const {
        return static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
    }
    float LeadingPadding(int axis) const {
        return static_cast<float>(axis == 0 ? padding_.left : padding_.top);
    }

private:
    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    LayoutSizes totals_[2];
};

}  // namespace engine
