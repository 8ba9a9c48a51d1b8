// Sets the scale factor of its root canvas from the screen size: constant, or scaled so that a
// reference resolution (720 x 1280, portrait) fills the screen, matching its width, its height
// or a blend of both (or expanding or shrinking to fit).
#pragma once

#include "engine/assets/FieldSet.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class CanvasScaler : public UIBehaviour {
    QV_TYPE(CanvasScaler)

public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
    enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

    static void DescribeFields(FieldSet<CanvasScaler>& f);

    ScaleMode uiScaleMode() const { return uiScaleMode_; }
    void SetUIScaleMode(ScaleMode mode) { uiScaleMode_ = mode; }
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float factor) { scaleFactor_ = factor; }
    const Vector2& referenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(const Vector2& resolution) { referenceResolution_ = resolution; }
    ScreenMatchMode screenMatchMode() const { return screenMatchMode_; }
    void SetScreenMatchMode(ScreenMatchMode mode) { screenMatchMode_ = mode; }
    // 0 matches the width, 1 the height.
    float matchWidthOrHeight() const { return matchWidthOrHeight_; }
    void SetMatchWidthOrHeight(float match) { matchWidthOrHeight_ = match; }

    // The canvas scale factor for a screen of this size in pixels.
    float ScaleFor(Vector2 screenSize) const;
    void AttachTo(CanvasNode& node) override;

private:
    ScaleMode uiScaleMode_ = ScaleMode::ScaleWithScreenSize;
    float scaleFactor_ = 1.0f;
    Vector2 referenceResolution_{720.0f, 1280.0f};
    ScreenMatchMode screenMatchMode_ = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight_ = 0.0f;
};

}  // namespace engine
