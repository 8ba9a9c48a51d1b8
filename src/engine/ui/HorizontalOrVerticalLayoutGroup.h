// Layout groups that line their children up along one axis with spacing, and size them on
// both axes when told to control the children's size: each child gets its minimum, then up to
// its preferred size, then a share of the space left by its flexible size (force-expand counts
// every child as flexible). Across the line, a child fills the group up to its preferred size
// (or all of it when flexible) and is aligned by childAlignment.
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
    QV_TYPE(HorizontalOrVerticalLayoutGroup)

public:
    static void DescribeFields(FieldSet<HorizontalOrVerticalLayoutGroup>& f);

    float spacing() const { return spacing_; }
    void SetSpacing(float spacing) { SetLayoutField(spacing_, spacing); }
    bool childControlWidth() const { return childControlWidth_; }
    void SetChildControlWidth(bool value) { SetLayoutField(childControlWidth_, value); }
    bool childControlHeight() const { return childControlHeight_; }
    void SetChildControlHeight(bool value) { SetLayoutField(childControlHeight_, value); }
    bool childForceExpandWidth() const { return childForceExpandWidth_; }
    void SetChildForceExpandWidth(bool value) { SetLayoutField(childForceExpandWidth_, value); }
    bool childForceExpandHeight() const { return childForceExpandHeight_; }
    void SetChildForceExpandHeight(bool value) { SetLayoutField(childForceExpandHeight_, value); }

    void CalculateLayoutInput(const LayoutContext& context, int node, int axis) override;
    void SetLayout(LayoutContext& context, int node, int axis) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    struct ChildSizes {
        float min;
        float preferred;
        float flexible;
    };
    ChildSizes SizesOfChild(const LayoutContext& context, int child, int axis) const;
    bool controlsSize(int axis) const {
        return axis == 0 ? childControlWidth_ : childControlHeight_;
    }
    bool forceExpands(int axis) const {
        return axis == 0 ? childForceExpandWidth_ : childForceExpandHeight_;
    }
    // True when `axis` runs across the line of children.
    bool across(int axis) const { return vertical_ != (axis == 1); }

    bool vertical_;
    float spacing_ = 0.0f;
    bool childControlWidth_ = true;
    bool childControlHeight_ = true;
    bool childForceExpandWidth_ = true;
    bool childForceExpandHeight_ = true;
};

}  // namespace engine
