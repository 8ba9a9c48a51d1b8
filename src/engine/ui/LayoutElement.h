// Overrides the sizes an object offers to layout groups (a negative value leaves a size to the
// object's other components), or takes the object out of its parent's layout.
#pragma once

#include "engine/assets/FieldSet.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

// Keeps size overrides for one object, which layout code reads one axis at a time through
// GetLayoutSizes. The setters hand the field and its new value to SetLayoutField, while template
// values arrive through DescribeFields. Whether the object takes part in layout at all is a
// separate flag, which does not alter the reported sizes.
class LayoutElement : public UIBehaviour, public ILayoutElement {
    QV_TYPE(LayoutElement)

public:
    static void DescribeFields(FieldSet<LayoutElement>& f);

    bool ignoreLayout() const { return ignoreLayout_; }
    void SetIgnoreLayout(bool value) { SetLayoutField(ignoreLayout_, value); }
    float minWidth() const { return minWidth_; }
    void SetMinWidth(float value) { SetLayoutField(minWidth_, value); }
    float minHeight() const { return minHeight_; }
    void SetMinHeight(float value) { SetLayoutField(minHeight_, value); }
    float preferredWidth() const { return preferredWidth_; }
    void SetPreferredWidth(float value) { SetLayoutField(preferredWidth_, value); }
    float preferredHeight() const { return preferredHeight_; }
    void SetPreferredHeight(float value) { SetLayoutField(preferredHeight_, value); }
    float flexibleWidth() const { return flexibleWidth_; }
    void SetFlexibleWidth(float value) { SetLayoutField(flexibleWidth_, value); }
    float flexibleHeight() const { return flexibleHeight_; }
    void SetFlexibleHeight(float value) { SetLayoutField(flexibleHeight_, value); }

    LayoutSizes GetLayoutSizes(int axis, Vector2 rectSize) const override;
    int layoutPriority() const override { return layoutPriority_; }
    void AttachTo(CanvasNode& node) override;

private:
    bool ignoreLayout_ = false;
    // Sizes start negative, so a newly added component overrides nothing until a field gets a
    // value of zero or more. Zero is a real override.
    float minWidth_ = -1.0f;
    float minHeight_ = -1.0f;
    float preferredWidth_ = -1.0f;
    float preferredHeight_ = -1.0f;
    float flexibleWidth_ = -1.0f;
    float flexibleHeight_ = -1.0f;
    // This value has no setter here; it is listed in DescribeFields.
    int layoutPriority_ = 1;
};

}  // namespace engine
