// Graphics: UI components that draw into their canvas (images, raw images, texts). A graphic
// has a colour, may catch pointer input (raycastTarget), may ignore masks (maskable), and may
// carry a material whose "_Saturation" float greys it out. Transitions and fades tint it through
// a second colour on top of its own (CrossFadeColor, CrossFadeAlpha). Changing what a graphic
// shows marks it dirty, and its canvas rebuilds its draw list once in the next layout.
#pragma once

#include <memory>

#include "engine/assets/FieldSet.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/ui/GraphicBuilder.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Graphic : public UIBehaviour {
    QV_TYPE(Graphic)

public:
    static void DescribeFields(FieldSet<Graphic>& f);

    const Color& color() const { return color_; }
    void SetColor(const Color& color);
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }
    bool maskable() const { return maskable_; }
    void SetMaskable(bool value);
    const std::shared_ptr<Material>& material() const { return material_; }
    // Null returns to the default look.
    void SetMaterial(std::shared_ptr<Material> material);

    // The transition tint, applied at once (fades are not animated).
    void CrossFadeColor(const Color& target, bool useAlpha);
    void CrossFadeAlpha(float alpha);
    const Color& fadeColor() const { return fade_; }

    // Marks what the graphic shows as changed.
    void SetVerticesDirty() { dirty_ = true; }
    // Reads and clears the dirty mark (the canvas, once per layout).
    bool TakeDirty();

    // Resizes the rectangle to the content's own size; graphics without one do nothing.
    virtual void SetNativeSize() {}
    // Emits the graphic's quads.
    virtual void Populate(GraphicBuilder& builder) = 0;
    // Whether a hit at `local` (inside `rect`, local space) counts; an image may ignore its
    // transparent pixels.
    virtual bool IsRaycastLocationValid(Vector2 local, const Rect& rect) const;

    void AttachTo(CanvasNode& node) override;

protected:
    void OnEnable() override;

private:
    Color color_ = Color::white;
    bool raycastTarget_ = true;
    bool maskable_ = true;
    std::shared_ptr<Material> material_;
    Color fade_ = Color::white;
    bool dirty_ = true;
};

}  // namespace engine
