// Raw images: a texture drawn over the object's rectangle through a texture rectangle (uvRect),
// such as a RenderTexture that a camera draws a 3D preview into.
#pragma once

#include <memory>

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine {

class RawImage : public Graphic {
    QV_TYPE(RawImage)

public:
    static void DescribeFields(FieldSet<RawImage>& f);

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture> texture);
    const Rect& uvRect() const { return uvRect_; }
    void SetUVRect(const Rect& uv);

    // Sizes the rectangle to the part of the texture shown.
    void SetNativeSize() override;
    void Populate(GraphicBuilder& builder) override;

private:
    std::shared_ptr<Texture> texture_;
    Rect uvRect_{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace engine
