// Images: a sprite drawn over the object's rectangle, tinted by the colour; without a sprite a
// plain colour. Simple stretches the sprite, Sliced keeps its 9-slice border unscaled, Filled
// shows a part of it (fillAmount) growing from one edge. preserveAspect fits the sprite inside
// the rectangle without distortion. An image offers its sprite's size to layout groups.
#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"

namespace engine {

class Image : public Graphic, public ILayoutElement {
    QV_TYPE(Image)

public:
    enum class Type { Simple = 0, Sliced = 1, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1 };
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
    static constexpr int kOriginLeft = 0;
    static constexpr int kOriginRight = 1;
    static constexpr int kOriginBottom = 0;
    static constexpr int kOriginTop = 1;

    static void DescribeFields(FieldSet<Image>& f);

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    Type type() const { return type_; }
    void SetType(Type type);
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool value);
    bool fillCenter() const { return fillCenter_; }
    void SetFillCenter(bool value);
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method);
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin);
    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);
    // Hits on pixels whose alpha is below this are ignored (0: every hit counts).
    float alphaHitTestMinimumThreshold() const { return alphaHitThreshold_; }
    void SetAlphaHitTestMinimumThreshold(float value) { alphaHitThreshold_ = value; }

    // Sizes the rectangle to the sprite's pixel size (anchors collapsed to their minimum).
    void SetNativeSize() override;
    void Populate(GraphicBuilder& builder) override;
    bool IsRaycastLocationValid(Vector2 local, const Rect& rect) const override;

    LayoutSizes GetLayoutSizes(int axis, Vector2 rectSize) const override;
    void AttachTo(CanvasNode& node) override;

private:
    // The drawn rectangle: `rect`, shrunk to the sprite's aspect when preserveAspect is set.
    Rect DrawnRect(const Rect& rect) const;
    void PopulateSliced(GraphicBuilder& builder, const Rect& rect) const;
    void PopulateFilled(GraphicBuilder& builder, const Rect& rect) const;

    std::shared_ptr<Sprite> sprite_;
    Type type_ = Type::Simple;
    bool preserveAspect_ = false;
    bool fillCenter_ = true;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    int fillOrigin_ = 0;
    float fillAmount_ = 1.0f;
    float alphaHitThreshold_ = 0.0f;
};

}  // namespace engine
