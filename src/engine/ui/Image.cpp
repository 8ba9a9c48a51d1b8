/*
 * Draws a sprite or a plain coloured rectangle, and answers layout size queries and alpha hit
 * tests for it. Populate fits the rectangle to the aspect, then emits one quad itself or leaves
 * the work to PopulateSliced or PopulateFilled, depending on the type. Most setters return early
 * on an equal value and otherwise mark the vertices dirty; those whose value feeds GetLayoutSizes
 * mark the layout dirty as well.
 */
#include "engine/ui/Image.h"

#include "engine/math/Mathf.h"
#include "engine/ui/CanvasNode.h"

namespace engine {

QV_REGISTER_TYPE(Image, Graphic);
QV_TEMPLATE_FIELDS(Image);

namespace {
const Rect kFullUV(0.0f, 0.0f, 1.0f, 1.0f);

// The part [from, to] (fractions) of a rectangle along an axis.
Rect Slice(const Rect& r, int axis, float from, float to) {
    if (axis == 0) return Rect(r.x + r.width * from, r.y, r.width * (to - from), r.height);
    return Rect(r.x, r.y + r.height * from, r.width, r.height * (to - from));
}
}  // namespace

void Image::DescribeFields(FieldSet<Image>& f) {
    f("sprite", &Image::sprite_)("type", &Image::type_)("preserveAspect", &Image::preserveAspect_)(
        "fillCenter", &Image::fillCenter_)("fillMethod", &Image::fillMethod_)(
        "fillOrigin", &Image::fillOrigin_)("fillAmount", &Image::fillAmount_)(
        "alphaHitTestMinimumThreshold", &Image::alphaHitThreshold_);
}

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    // Compares pointers, so setting the same sprite again after editing its contents marks nothing
    // dirty.
    if (sprite_ == sprite) return;
    sprite_ = std::move(sprite);
    SetVerticesDirty();
    MarkLayoutDirty();
}

void Image::SetType(Type type) {
    if (type_ == type) return;
    type_ = type;
    SetVerticesDirty();
    // The type matters to layout because only a sliced image reports its borders as a minimum
    // size.
    MarkLayoutDirty();
}

void Image::SetPreserveAspect(bool value) {
    if (preserveAspect_ == value) return;
    preserveAspect_ = value;
    // The reported layout sizes ignore the aspect setting, so a redraw is enough.
    SetVerticesDirty();
}

void Image::SetFillCenter(bool value) {
    if (fillCenter_ == value) return;
    fillCenter_ = value;
    SetVerticesDirty();
}

void Image::SetFillMethod(FillMethod method) {
    if (fillMethod_ == method) return;
    fillMethod_ = method;
    SetVerticesDirty();
}

void Image::SetFillOrigin(int origin) {
    if (fillOrigin_ == origin) return;
    fillOrigin_ = origin;
    SetVerticesDirty();
}

void Image::SetFillAmount(float amount) {
    // Clamped before the comparison, so passing 1.5 to a full image counts as no change.
    amount = Mathf::Clamp01(amount);
    if (fillAmount_ == amount) return;
    fillAmount_ = amount;
    SetVerticesDirty();
}

void Image::SetNativeSize() {
    if (!sprite_) return;
    RectTransform& rect = rectTransform();
    // sizeDelta is relative to the span between the anchors and equals the real size only once
    // they coincide.
    rect.SetAnchorMax(rect.anchorMin());
    rect.SetSizeDelta(sprite_->rect.size());
    SetVerticesDirty();
}

LayoutSizes Image::GetLayoutSizes(int axis, Vector2) const {
    // Asks for no space, while the negative flexible size leaves that choice to the object's other
    // components.
    if (!sprite_) return LayoutSizes{0.0f, 0.0f, -1.0f};
    float min = 0.0f;
    if (type_ == Type::Sliced && sprite_->hasBorder()) {
        // Borders are x left, y bottom, z right and w top. Left and right borders of 10 and 20
        // make a minimum width of 30, below which they would have to shrink.
        min = axis == 0 ? sprite_->border.x + sprite_->border.z
                        : sprite_->border.y + sprite_->border.w;
    }
    const float preferred = axis == 0 ? sprite_->rect.width : sprite_->rect.height;
    return LayoutSizes{min, preferred, -1.0f};
}

void Image::AttachTo(CanvasNode& node) {
    Graphic::AttachTo(node);
    // LayoutContext::SizesOf asks for this image's sizes through this pointer.
    node.graphicLayout = this;
}

Rect Image::DrawnRect(const Rect& rect) const {
    // Both heights are divisors below, so a flat sprite or rectangle is returned unfitted.
    if (!preserveAspect_ || !sprite_ || sprite_->rect.height <= 0.0f || rect.height <= 0.0f) {
        return rect;
    }
    const Vector2 pivot = rectTransform().pivot();
    const float spriteRatio = sprite_->rect.width / sprite_->rect.height;
    Rect r = rect;
    // A relatively wider sprite keeps the full width and loses height. A 200 by 100 sprite in a
    // 100 by 100 rectangle becomes 50 high, and a pivot of 0.5 moves it up by 25, centring it.
    if (spriteRatio > rect.width / rect.height) {
        r.height = rect.width / spriteRatio;
        r.y += (rect.height - r.height) * pivot.y;
    } else {
        r.width = rect.height * spriteRatio;
        r.x += (rect.width - r.width) * pivot.x;
    }
    return r;
}

void Image::Populate(GraphicBuilder& builder) {
    const Rect rect = DrawnRect(builder.rect());
    const Texture* texture = sprite_ ? sprite_->texture.get() : nullptr;
    const Rect uv = sprite_ ? sprite_->uv() : kFullUV;
    // A sliced image without a sprite or border falls through to the single stretched quad.
    if (type_ == Type::Sliced && sprite_ && sprite_->hasBorder()) {
        PopulateSliced(builder, rect);
    } else if (type_ == Type::Filled) {
        PopulateFilled(builder, rect);
    } else {
        builder.AddQuad(rect, uv, texture);
    }
}

void Image::PopulateSliced(GraphicBuilder& builder, const Rect& rect) const {
    const Texture* texture = sprite_->texture.get();
    const Rect uv = sprite_->uv();
    const Vector4& b = sprite_->border;
    // Borders shrink together when the rectangle is smaller than both of them.
    const float scaleX = b.x + b.z > rect.width ? rect.width / (b.x + b.z) : 1.0f;
    const float scaleY = b.y + b.w > rect.height ? rect.height / (b.y + b.w) : 1.0f;
    // Four cut lines per axis bound three columns and rows. In a width of 20, borders of 10 and 30
    // scale by 0.5 to 5 and 15, so the inner lines meet and AddQuad drops the empty middle column.
    const float xs[4] = {rect.xMin(), rect.xMin() + b.x * scaleX, rect.xMax() - b.z * scaleX,
                         rect.xMax()};
    const float ys[4] = {rect.yMin(), rect.yMin() + b.y * scaleY, rect.yMax() - b.w * scaleY,
                         rect.yMax()};
    const float texW = texture ? static_cast<float>(texture->width()) : 1.0f;
    const float texH = texture ? static_cast<float>(texture->height()) : 1.0f;
    // Texture coordinates use the unscaled borders, so a shrunken border still shows its whole
    // artwork.
    const float us[4] = {uv.xMin(), uv.xMin() + b.x / texW, uv.xMax() - b.z / texW, uv.xMax()};
    const float vs[4] = {uv.yMin(), uv.yMin() + b.y / texH, uv.yMax() - b.w / texH, uv.yMax()};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (row == 1 && column == 1 && !fillCenter_) continue;
            builder.AddQuad(Rect::MinMaxRect(xs[column], ys[row], xs[column + 1], ys[row + 1]),
                            Rect::MinMaxRect(us[column], vs[row], us[column + 1], vs[row + 1]),
                            texture);
        }
    }
}

void Image::PopulateFilled(GraphicBuilder& builder, const Rect& rect) const {
    // An amount of zero draws nothing at all, not even an empty quad.
    if (fillAmount_ <= 0.0f) return;
    const Texture* texture = sprite_ ? sprite_->texture.get() : nullptr;
    const Rect uv = sprite_ ? sprite_->uv() : kFullUV;
    const int axis = fillMethod_ == FillMethod::Horizontal ? 0 : 1;
    // Origin 0 fills from the left or bottom, 1 from the right or top.
    const float from = fillOrigin_ == 1 ? 1.0f - fillAmount_ : 0.0f;
    const float to = fillOrigin_ == 1 ? 1.0f : fillAmount_;
    // Cutting rectangle and texture by the same fractions reveals the picture without squeezing
    // it. An amount of 0.25 from origin 1 shows the range 0.75 to 1 of both.
    builder.AddQuad(Slice(rect, axis, from, to), Slice(uv, axis, from, to), texture);
}

bool Image::IsRaycastLocationValid(Vector2 local, const Rect& rect) const {
    // With no threshold or nothing to sample, the whole rectangle accepts hits.
    if (alphaHitThreshold_ <= 0.0f || !sprite_ || !sprite_->texture) return true;
    const Texture& texture = *sprite_->texture;
    // A texture without pixel data cannot be sampled, and an empty rectangle would divide by zero
    // below.
    if (texture.pixels().empty() || rect.width <= 0.0f || rect.height <= 0.0f) return true;
    const float u = (local.x - rect.x) / rect.width;
    const float v = (local.y - rect.y) / rect.height;
    // A hit on the far edge gives a fraction of 1 and so a pixel one past the end: 64 in a texture
    // 64 wide, clamped to 63.
    const int x = Mathf::Clamp(Mathf::FloorToInt(sprite_->rect.x + u * sprite_->rect.width), 0,
                               texture.width() - 1);
    const int y = Mathf::Clamp(Mathf::FloorToInt(sprite_->rect.y + v * sprite_->rect.height), 0,
                               texture.height() - 1);
    // Alpha is a byte, so with a threshold of 0.5 a value of 128 passes and 127 does not.
    return static_cast<float>(texture.GetPixel(x, y).a) / 255.0f >= alphaHitThreshold_;
}

}  // namespace engine
