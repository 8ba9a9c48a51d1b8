/*
 * Draws one textured quad over the graphic's rectangle and marks the vertices dirty when the
 * texture or its shown part changes.
 */
#include "engine/ui/RawImage.h"

namespace engine {

QV_REGISTER_TYPE(RawImage, Graphic);
QV_TEMPLATE_FIELDS(RawImage);

void RawImage::DescribeFields(FieldSet<RawImage>& f) {
    f("texture", &RawImage::texture_)("uvRect", &RawImage::uvRect_);
}

void RawImage::SetTexture(std::shared_ptr<Texture> texture) {
    if (texture_ == texture) return;
    texture_ = std::move(texture);
    SetVerticesDirty();
}

void RawImage::SetUVRect(const Rect& uv) {
    if (uvRect_ == uv) return;
    uvRect_ = uv;
    SetVerticesDirty();
}

void RawImage::SetNativeSize() {
    if (!texture_) return;
    RectTransform& rect = rectTransform();
    // With both anchors equal the parent's size drops out, so the size delta set next is the full
    // size.
    rect.SetAnchorMax(rect.anchorMin());
    // A 256 by 128 texture with a uvRect 0.5 wide and 1 high gives 128 by 128.
    rect.SetSizeDelta(Vector2(static_cast<float>(texture_->width()) * uvRect_.width,
                              static_cast<float>(texture_->height()) * uvRect_.height));
    SetVerticesDirty();
}

void RawImage::Populate(GraphicBuilder& builder) {
    builder.AddQuad(builder.rect(), uvRect_, texture_.get());
}

}  // namespace engine
