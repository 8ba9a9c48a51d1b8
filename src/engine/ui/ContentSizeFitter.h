// Sizes its own object, per axis, to the minimum or preferred size of the object's layout
// elements (a layout group's content, a text's extent).
#pragma once

#include "engine/assets/FieldSet.h"
#include "engine/ui/LayoutContext.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class ContentSizeFitter : public UIBehaviour {
    QV_TYPE(ContentSizeFitter)

public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    static void DescribeFields(FieldSet<ContentSizeFitter>& f);

    FitMode horizontalFit() const { return horizontalFit_; }
    void SetHorizontalFit(FitMode mode) { SetLayoutField(horizontalFit_, mode); }
    FitMode verticalFit() const { return verticalFit_; }
    void SetVerticalFit(FitMode mode) { SetLayoutField(verticalFit_, mode); }

    void SetLayout(LayoutContext& context, int node, int axis) const;
    void AttachTo(CanvasNode& node) override;

private:
    FitMode horizontalFit_ = FitMode::Unconstrained;
    FitMode verticalFit_ = FitMode::Unconstrained;
};

}  // namespace engine
