/*
 * Works out a canvas scale factor from the screen size and the serialized settings, and records
 * the scaler on its canvas node.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/ui/CanvasNode.h"

namespace engine {

QV_REGISTER_TYPE(CanvasScaler, UIBehaviour);
QV_TEMPLATE_FIELDS(CanvasScaler);

void CanvasScaler::DescribeFields(FieldSet<CanvasScaler>& f) {
    using S = CanvasScaler;
    f("uiScaleMode", &S::uiScaleMode_)("scaleFactor", &S::scaleFactor_)(
        "referenceResolution", &S::referenceResolution_)("screenMatchMode", &S::screenMatchMode_)(
        "matchWidthOrHeight", &S::matchWidthOrHeight_);
}

float CanvasScaler::ScaleFor(Vector2 screenSize) const {
    if (uiScaleMode_ == ScaleMode::ConstantPixelSize) return scaleFactor_;
    // Guards the divisions below; an unusable reference leaves the canvas unscaled.
    if (referenceResolution_.x <= 0.0f || referenceResolution_.y <= 0.0f) return 1.0f;
    const float byWidth = screenSize.x / referenceResolution_.x;
    const float byHeight = screenSize.y / referenceResolution_.y;
    switch (screenMatchMode_) {
        // A 1440 x 1920 screen against 720 x 1280 gives ratios 2 and 1.5: Expand picks 1.5 so the
        // whole reference fits, Shrink picks 2.
        case ScreenMatchMode::Expand:
            return Mathf::Min(byWidth, byHeight);
        case ScreenMatchMode::Shrink:
            return Mathf::Max(byWidth, byHeight);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    // The logarithms below need positive ratios, so a zero-sized screen gives 1 in this mode.
    if (byWidth <= 0.0f || byHeight <= 0.0f) return 1.0f;
    // Blends in log space, so matching halfway between a width ratio of 2 and a height ratio
    // of 0.5 gives 1.
    const float logScale =
        Mathf::Lerp(std::log2(byWidth), std::log2(byHeight), matchWidthOrHeight_);
    return std::exp2(logScale);
}

void CanvasScaler::AttachTo(CanvasNode& node) {
    node.scaler = this;
}

}  // namespace engine
